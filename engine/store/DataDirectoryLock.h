#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One process per data folder: an exclusive OS file lock (flock) on LockFileName inside the
// folder, held for as long as this object lives. A second copy of the game on the same folder
// finds it taken and stays away, instead of both writing the store and one run's progress being
// lost. The system drops the lock when the process ends, however it ends, so a crash leaves no
// stale lock behind. The lock file holds the owner's process id, for the message of the second copy.
class DataDirectoryLock {
public:
    static constexpr const char* LockFileName = "store.db.lock";

    enum class Outcome {
        // This process holds the folder.
        Held,
        // Another process holds it.
        HeldElsewhere,
        // No lock file can be made there (a read-only folder); nothing else can write there either.
        Unavailable,
    };

    // Takes the lock at once or not at all (never waits), creating the folder when missing.
    static DataDirectoryLock Take(const std::filesystem::path& _folder);

    ~DataDirectoryLock();
    DataDirectoryLock(DataDirectoryLock&& _other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&&) = delete;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    Outcome Result() const { return outcome; }
    // Why the lock is not held, in one line; empty when it is.
    const std::string& Problem() const { return problem; }

private:
    DataDirectoryLock(Outcome _outcome, int _descriptor, std::string _problem)
        : outcome(_outcome), descriptor(_descriptor), problem(std::move(_problem)) {}

    Outcome outcome;
    int descriptor = -1;
    std::string problem;
};

}  // namespace engine
