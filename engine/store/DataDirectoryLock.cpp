#include "engine/store/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The process id the holder wrote into the lock file, or empty.
std::string HolderOf(int _descriptor) {
    char text[32] = {};
    const ssize_t read = pread(_descriptor, text, sizeof(text) - 1, 0);
    std::string_view id(text, read > 0 ? static_cast<std::size_t>(read) : 0);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.remove_suffix(1);
    for (const char c : id)
        if (c < '0' || c > '9') return {};
    return std::string(id);
}

}  // namespace

DataDirectoryLock DataDirectoryLock::Take(const std::filesystem::path& _folder) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path file = _folder / LockFileName;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    const bool writable = descriptor >= 0;
    // A lock file this process may not write (another user's, a read-only folder) can still be
    // locked through a descriptor for reading.
    if (descriptor < 0 && errno != ENOENT) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return {Outcome::Unavailable, -1, fmt::format("cannot make the lock file {}: {}", file.string(), std::strerror(errno))};
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        const std::string holder = cause == EWOULDBLOCK ? HolderOf(descriptor) : std::string();
        close(descriptor);
        if (cause != EWOULDBLOCK) {
            return {Outcome::Unavailable, -1, fmt::format("cannot lock {}: {}", file.string(), std::strerror(cause))};
        }
        return {Outcome::HeldElsewhere, -1,
                fmt::format("the game is already running with the data folder {}{}; close it first, or give this copy "
                            "another folder with --data-dir",
                            _folder.string(), holder.empty() ? "" : fmt::format(" (process {})", holder))};
    }
    // The id is only for the other copy's message: the lock holds without it.
    const std::string id = fmt::format("{}\n", getpid());
    if (writable &&
        (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())))
        Log::Warning("could not note this process in {}: {}", file.string(), std::strerror(errno));
    return {Outcome::Held, descriptor, {}};
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& _other) noexcept
    : outcome(_other.outcome), descriptor(_other.descriptor), problem(std::move(_other.problem)) {
    _other.descriptor = -1;
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing the file drops the lock.
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
