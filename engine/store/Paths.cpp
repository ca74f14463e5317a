#include "engine/store/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "engine/core/AppName.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#ifndef ENGINE_SOURCE_CONTENT_DIR
#error "ENGINE_SOURCE_CONTENT_DIR must name the source tree's content folder"
#endif

namespace engine {

namespace {

std::string_view Environment(const char* _name) {
    const char* value = std::getenv(_name);
    return value ? value : "";
}

std::filesystem::path HomeDirectory() {
    if (const std::string_view home = Environment("HOME"); !home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

bool IsDirectory(const std::filesystem::path& _path) {
    std::error_code error;
    return std::filesystem::is_directory(_path, error);
}

// A build folder may hold a directory called content/ of its own, so a candidate only counts when
// it carries the data: the English text table, which every build ships.
bool HoldsContent(const std::filesystem::path& _candidate) {
    std::error_code error;
    return std::filesystem::is_regular_file(_candidate / "text" / "en.json", error);
}

}  // namespace

std::filesystem::path Paths::DataDirectory() {
    if (dataOverride) return *dataOverride;
    const std::string& app = AppName::Get();
    SK_ASSERT(!app.empty(), "the data folder is named after the app: set engine::AppName first");
    // The XDG rule: a relative value is invalid and is ignored.
    if (const std::filesystem::path xdg(Environment("XDG_DATA_HOME")); xdg.is_absolute()) return xdg / app;
    const std::filesystem::path home = HomeDirectory();
    if (home.empty()) {
        Log::WarningOnce("no-home-directory", fmt::format("no home directory known: saves go to ./.local/share/{}", app));
    }
    return home / ".local" / "share" / app;
}

void Paths::SetDataDirectoryOverride(std::optional<std::filesystem::path> _directory) { dataOverride = std::move(_directory); }

std::filesystem::path Paths::ContentDirectory() {
    const std::string variable = AppName::EnvironmentVariable("CONTENT_DIR");
    if (const std::filesystem::path fromEnvironment(variable.empty() ? "" : Environment(variable.c_str()));
        !fromEnvironment.empty()) {
        if (IsDirectory(fromEnvironment)) return fromEnvironment;
        Log::WarningOnce("content-dir-env",
                         fmt::format("{}={} is not a folder; looking elsewhere", variable, fromEnvironment.string()));
    }
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = executable.parent_path();
        for (const std::filesystem::path& candidate : {folder / "content", folder / ".." / "content", folder / ".." / ".." / "content"})
            if (HoldsContent(candidate)) return candidate.lexically_normal();
    }
    const std::filesystem::path built(ENGINE_SOURCE_CONTENT_DIR);
    if (!IsDirectory(built)) Log::WarningOnce("content-dir-missing", fmt::format("no content folder found (last tried {})", built.string()));
    return built;
}

std::filesystem::path Paths::FindContentFile(const std::filesystem::path& _relative) {
    std::error_code error;
    const std::filesystem::path shipped = ContentDirectory() / _relative;
    if (std::filesystem::exists(shipped, error)) return shipped;
    const std::filesystem::path built = std::filesystem::path(ENGINE_BUILT_CONTENT_DIR) / _relative;
    if (std::filesystem::exists(built, error)) return built;
    return shipped;
}

}  // namespace engine
