#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {

// The current key-value store's upkeep at the end of every frame.
// - Flushes it again while it holds changes that a flush could not write (the file held by another
//   process, a full disk, a store open for reading only): once every RetrySeconds of real time. A
//   flush never waits for the file and runs in the background, so the frames go on at their pace
//   while the cause lasts, and the changes reach the disk once it is gone even if nothing saves
//   again.
// - In a frame where the app went to the background (where the system may end it without another
//   word) it waits for the store's writes, so the save made for the pause is on disk.
class PendingFlushRetry final : public WorldSystem {
public:
    static constexpr double RetrySeconds = 2.0;

    explicit PendingFlushRetry(World&);
    void OnPhase(FramePhase _phase) override;

private:
    // When the changes were last found pending after a flush, or last tried.
    double since = 0.0;
    bool waiting = false;
    bool wentToBackground = false;
    ScopedConnection appPause;
};

}  // namespace engine
