#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Diagnostics go to stderr, one line each. Tests may capture them with a LogCapture.
class Log {
public:
    template <class... A>
    static void Info(fmt::format_string<A...> _format, A&&... _args) {
        Write(LogLevel::Info, fmt::format(_format, std::forward<A>(_args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> _format, A&&... _args) {
        Write(LogLevel::Warning, fmt::format(_format, std::forward<A>(_args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> _format, A&&... _args) {
        Write(LogLevel::Error, fmt::format(_format, std::forward<A>(_args)...));
    }
    // Logs a warning the first time a key is seen in this process, then stays quiet for it. While a
    // LogCapture is alive the keys are counted afresh for it, so a capture sees what a new process
    // would.
    static void WarningOnce(std::string_view _key, std::string_view _message);

    static void Write(LogLevel _level, std::string_view _message);
    // When set, Info lines are dropped (the headless host keeps stderr for what matters).
    static void SetQuiet(bool _quiet);
};

// While alive, collects every log line instead of printing it (for tests), and keeps its own record
// of the keys WarningOnce has seen.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text; }
    bool Contains(std::string_view _needle) const { return text.find(_needle) != std::string::npos; }

private:
    friend class Log;
    std::string text;
    std::set<std::string, std::less<>> warnedOnce;
    LogCapture* previous;
};

}  // namespace engine
