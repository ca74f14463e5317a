#pragma once

#include "engine/core/World.h"

namespace engine {

// Flushes the current key-value store again while it holds changes that a flush could not write
// (the file held by another process, a full disk, a store open for reading only): once every
// RetrySeconds of real time, at the end of a frame. A flush never waits for the file, so the frames
// go on at their pace while the cause lasts, and the changes reach the disk once it is gone even
// if nothing saves again.
class PendingFlushRetry final : public WorldSystem {
public:
    static constexpr double RetrySeconds = 2.0;

    explicit PendingFlushRetry(World&) {}
    void OnPhase(FramePhase _phase) override;

private:
    // When the changes were last found pending after a flush, or last tried.
    double since = 0.0;
    bool waiting = false;
};

}  // namespace engine
