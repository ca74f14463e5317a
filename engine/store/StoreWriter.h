#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/store/StoreBatch.h"

namespace engine {

// Commits batches of a store's changes on a thread of its own, so that the frame that saves never
// waits for the disk. One batch is committed at a time; a batch handed over while one commits is
// laid over the one waiting (a later save replaces an earlier one that has not started). A batch
// whose commit failed is kept, under any later one, and tried again with the next handover.
class StoreWriter {
public:
    // Writes one batch as a single commit, on the writer's thread; false when it could not.
    using Commit = std::function<bool(const StoreBatch&)>;

    explicit StoreWriter(Commit _commit) : commit(std::move(_commit)) {}
    // Lets the commit in flight end and stops the thread; what still waits is not written (the
    // owner waits for the writes first when it wants them).
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Lays _batch over the waiting one and wakes the thread (started on first use). Returns at once.
    // An empty batch asks for a kept failed one to be tried again.
    void Submit(StoreBatch&& _batch);
    // Returns once nothing is being committed and nothing handed over waits; a failed batch may
    // be kept.
    void WaitUntilIdle();
    // True while a batch waits, is being committed, or is kept after a failed commit.
    bool HasUnwritten() const;

private:
    void Run();

    Commit commit;
    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    StoreBatch waiting;
    bool asked = false;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
