#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its saves and where it finds its data files.
class Paths {
public:
    // The folder for saves: the override when one is set (--data-dir), else $XDG_DATA_HOME/<app>
    // when that is an absolute path, else ~/.local/share/<app>, <app> being the AppName (which must
    // be set unless there is an override). Computed only; not created here.
    static std::filesystem::path DataDirectory();
    static void SetDataDirectoryOverride(std::optional<std::filesystem::path> _directory);

    // The content/ folder with the data files: $<APP>_CONTENT_DIR (see AppName) when it names a
    // folder, else the first of <exe>/content, <exe>/../content, <exe>/../../content that holds the
    // English text table, else the source tree's content/ this program was built from.
    static std::filesystem::path ContentDirectory();
    // A data file by its path under content/: in ContentDirectory(), else among the files the build
    // makes (movies), in the content/ folder of the build tree this program was built in. The
    // first place's path when neither has it.
    static std::filesystem::path FindContentFile(const std::filesystem::path& _relative);

private:
    static inline std::optional<std::filesystem::path> dataOverride;
};

}  // namespace engine
