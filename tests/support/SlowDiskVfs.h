#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/support/ShimVfs.h"

namespace testing_support {

// A slow disk, for SQLite: a VFS over the default one (ShimVfs) where every sync of a write-ahead
// log takes _syncTime, so a store's commit takes at least that long, the time a phone's flash may
// take. While Hold() lasts, syncs wait at a gate until Release(), so a test can keep a commit in
// flight for as long as it needs. It counts the syncs of database files: one for each commit that
// was folded back into its file.
class SlowDiskVfs final : public ShimVfs {
public:
    explicit SlowDiskVfs(std::chrono::microseconds _syncTime = {}) : ShimVfs("slow-disk"), syncTime(_syncTime) {}

    void Hold() {
        const std::lock_guard lock(mutex);
        held = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex);
            held = false;
        }
        changed.notify_all();
    }
    // Returns once a sync waits at the gate (Hold first).
    void WaitUntilASyncIsHeld() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return waiting > 0; });
    }
    int DatabaseSyncs() const {
        const std::lock_guard lock(mutex);
        return databaseSyncs;
    }

private:
    int Sync(File& _file, int _flags) override {
        const bool log = (_file.flags & SQLITE_OPEN_WAL) != 0;
        {
            std::unique_lock lock(mutex);
            if (!log) ++databaseSyncs;
            ++waiting;
            changed.notify_all();
            changed.wait(lock, [this] { return !held; });
            --waiting;
        }
        if (log) std::this_thread::sleep_for(syncTime);
        return ShimVfs::Sync(_file, _flags);
    }

    std::chrono::microseconds syncTime;
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int waiting = 0;
    int databaseSyncs = 0;
};

}  // namespace testing_support
