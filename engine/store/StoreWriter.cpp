#include "engine/store/StoreWriter.h"

namespace engine {

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void StoreWriter::Submit(StoreBatch&& _batch) {
    {
        const std::lock_guard lock(mutex);
        waiting.Merge(std::move(_batch));
        if (waiting.Empty()) return;
        asked = true;
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

void StoreWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !busy && !asked; });
}

bool StoreWriter::HasUnwritten() const {
    const std::lock_guard lock(mutex);
    return busy || !waiting.Empty();
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || asked; });
        if (stopping) return;
        StoreBatch batch = std::move(waiting);
        waiting = {};
        asked = false;
        busy = true;
        lock.unlock();
        const bool written = commit(batch);
        lock.lock();
        busy = false;
        if (!written) {
            // Kept under whatever was handed over meanwhile, which is newer.
            batch.Merge(std::move(waiting));
            waiting = std::move(batch);
        }
        idle.notify_all();
    }
}

}  // namespace engine
