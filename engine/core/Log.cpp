#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/AppName.h"

namespace engine {

namespace {
// Lines come from the store's writer thread too: one at a time.
std::recursive_mutex lines;
LogCapture* activeCapture = nullptr;
bool quiet = false;

const char* Prefix(LogLevel _level) {
    switch (_level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}
}  // namespace

void Log::Write(LogLevel _level, std::string_view _message) {
    const std::lock_guard lock(lines);
    if (activeCapture) {
        activeCapture->text.append(Prefix(_level)).append(": ").append(_message).append("\n");
        return;
    }
    if (quiet && _level == LogLevel::Info) return;
    const std::string& app = AppName::Get();
    std::fprintf(stderr, "%s%s%s: %.*s\n", app.c_str(), app.empty() ? "" : " ", Prefix(_level),
                 static_cast<int>(_message.size()), _message.data());
}

void Log::WarningOnce(std::string_view _key, std::string_view _message) {
    const std::lock_guard lock(lines);
    static std::set<std::string, std::less<>> seenInProcess;
    std::set<std::string, std::less<>>& seen = activeCapture ? activeCapture->warnedOnce : seenInProcess;
    if (seen.contains(_key)) return;
    seen.emplace(_key);
    Write(LogLevel::Warning, _message);
}

void Log::SetQuiet(bool _quiet) {
    const std::lock_guard lock(lines);
    quiet = _quiet;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(lines);
    previous = std::exchange(activeCapture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(lines);
    activeCapture = previous;
}

}  // namespace engine
