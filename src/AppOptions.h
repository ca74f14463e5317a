#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameEnums.h"

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

enum class NetworkMode { Auto, Offline, Online };
// Who shows rewarded adverts: the desktop's own full-screen test advert, or nobody.
enum class AdService { Local, None };

// What the save inspector does instead of playing: print the stored save, or only check it.
enum class SaveInspection { None, Dump, Verify };

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::string screenshot;
    std::string dataDir;
    NetworkMode network = NetworkMode::Auto;
    std::optional<WindowSize> window;
    bool fullscreen = false;
    // The scene to start on; empty for the game's first scene.
    std::string scene;
    AdService adService = AdService::Local;
    // The advert app id and rewarded ad unit; empty keeps the built-in desktop ones.
    std::string adAppId;
    std::string adUnit;
    // The local advert service has an advert ready without asking the network.
    bool adsLoaded = false;
    // Where the sponsors' configuration and pictures are; empty fetches nothing.
    std::string sponsorshipUrl;
    // Marks the scripted tutorial as done in the save before the run.
    bool skipTutorial = false;
    // Mods to unlock and equip in the save before the run: slot 1, then slot 2.
    std::vector<game::ModType> mods;
    // Plays by itself (starting on the gameplay scene unless --scene says otherwise) and prints
    // one summary line at the end.
    bool bot = false;
    // With the bot: stop after this many runs (and the workbench visit after the last).
    std::optional<int> runs;
    // --dump-save or --verify-save.
    SaveInspection saveInspection = SaveInspection::None;
    bool help = false;

    static constexpr int DefaultHeadlessFrames = 120;
    static constexpr WindowSize DefaultWindow{1280, 720};
    static constexpr int FramesPerSecond = 60;

    // Frames a headless run steps: --frames, else --seconds at 60 frames a second, else enough for
    // --runs, else 120.
    int HeadlessFrames() const;
    WindowSize WindowOrDefault() const { return window.value_or(DefaultWindow); }
};

// One command-line flag: its name, the name of its value (empty for a switch), its help line, and
// how it changes the options (returns an error text, empty when the value was good).
struct AppFlag {
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
    std::string (*apply)(AppOptions& _options, std::string_view _value);
};

// Every flag the program understands, in the order --help lists them.
std::span<const AppFlag> AppFlags();

struct AppOptionsParse {
    AppOptions options;
    // Empty when the command line was good; otherwise one line saying what is wrong.
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Reads the arguments after the program name. Values go as "--flag value" or "--flag=value".
AppOptionsParse ParseAppOptions(std::span<const std::string_view> _arguments);
// The usage text, made from the flag table.
std::string AppOptionsHelp();

// The exit code for a command line that cannot be run.
constexpr int BadCommandLineExitCode = 2;

}  // namespace app
