/*
 * Turns the command-line arguments into an AppOptions, or into one line of error text, and builds
 * the help from the same data. The Flags table drives both: ParseAppOptions splits each argument
 * into name and value, looks the name up with FindFlag and calls that row's apply function, which
 * checks the value and stores it. The first error ends the reading. Once every argument has been
 * applied, CheckCombinations looks at the options as a whole, so the order of flags does not
 * matter to it. HeadlessFrames later turns the frame, second or run limits into one frame count.
 */
#include "src/AppOptions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace app {

namespace {

// The --window error text spells this limit out, so the two change together.
constexpr int MaximumWindowSide = 16384;
// Keeps --seconds × 60 inside the frame counter.
constexpr double MaximumSeconds = 1.0e7;
// With 36000 frames a run, the largest product in HeadlessFrames is 36,000,000, well inside an
// int. The --runs error text repeats this number by hand.
constexpr int MaximumRuns = 1000;
// The frames a --runs run may take at most: a run lasts a few minutes, so ten each is ample.
constexpr int FramesPerRunAtMost = 10 * 60 * 60;

// The whole text as a number of type T, or nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view _text) {
    T value{};
    const char* end = _text.data() + _text.size();
    const auto [stop, error] = std::from_chars(_text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so "120abc" would read as 120
    // without the check on stop. A number too large for T comes back as an error, and a leading
    // space or plus sign is refused too.
    if (_text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// "1280x720" splits at index 4 into 1280 and 720. The split is at the first x, so "1280x720x2"
// leaves "720x2" for the height, which ParseNumber refuses.
std::optional<WindowSize> ParseWindowSize(std::string_view _text) {
    const std::size_t cross = _text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseNumber<int>(_text.substr(0, cross));
    const auto height = ParseNumber<int>(_text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    if (*width < 1 || *height < 1 || *width > MaximumWindowSide || *height > MaximumWindowSide) return std::nullopt;
    return WindowSize{*width, *height};
}

// _expected has to read on after "is not": --frames with 0 gives "--frames '0' is not a whole
// number of at least 1".
std::string Bad(std::string_view _flag, std::string_view _value, std::string_view _expected) {
    return fmt::format("{} '{}' is not {}", _flag, _value, _expected);
}

std::string SetNetwork(AppOptions& _options, NetworkMode _mode) {
    // Auto means neither flag has been seen yet. Giving the same flag twice is accepted; only the
    // opposite one is an error.
    if (_options.network != NetworkMode::Auto && _options.network != _mode)
        return "--offline and --online cannot be used together";
    _options.network = _mode;
    return {};
}

// "Poison,Crit": one or two names as ModType spells them, one per mod slot.
std::string SetMods(AppOptions& _options, std::string_view _value) {
    std::vector<game::ModType> mods;
    std::size_t start = 0;
    // The bound is <= so that the empty name after a trailing comma is looked up as well:
    // "Poison," has size 7 and start becomes 7, which gives one more pass. Without a further
    // comma, start ends at size + 1 and the loop stops. For "Poison,Crit" the names begin at 0 and
    // 7, then start is 12, past the size of 11.
    while (start <= _value.size()) {
        const std::size_t comma = std::min(_value.find(',', start), _value.size());
        const std::string_view name = _value.substr(start, comma - start);
        const auto found = std::find(game::ModTypeNames.begin(), game::ModTypeNames.end(), name);
        if (found == game::ModTypeNames.end())
            return fmt::format("--mods: '{}' is not a mod (one of {})", name, fmt::join(game::ModTypeNames, ", "));
        // The name's position becomes the enum value, so ModTypeNames must list the names in the
        // order of the enumerators, counted from 0.
        const auto mod = static_cast<game::ModType>(found - game::ModTypeNames.begin());
        if (std::find(mods.begin(), mods.end(), mod) != mods.end()) return fmt::format("--mods names {} twice", name);
        mods.push_back(mod);
        start = comma + 1;
    }
    // Counted after the loop, so an unknown or repeated name is reported first. The loop runs at
    // least once, even for an empty value, so mods is never empty here.
    if (mods.size() > 2) return Bad("--mods", _value, "one or two mods (there are two slots)");
    // Assigned only after every check, and as a whole: a second --mods replaces the first list
    // instead of adding to it.
    _options.mods = std::move(mods);
    return {};
}

std::string SetSaveInspection(AppOptions& _options, SaveInspection _inspection) {
    // Same rule as SetNetwork: repeating one flag is fine, mixing the two is refused.
    if (_options.saveInspection != SaveInspection::None && _options.saveInspection != _inspection)
        return "--dump-save and --verify-save cannot be used together";
    _options.saveInspection = _inspection;
    return {};
}

// A new flag needs just a row here: parsing and help both walk the table. The lambdas capture
// nothing, which lets them convert to the plain function pointer in AppFlag, and they return
// std::string() because a bare "" would deduce a different return type and not convert.
constexpr AppFlag Flags[] = {
    {"--headless", "", "run without a window: fixed 1/60 s frames, silent audio, offline unless --online",
     [](AppOptions& _o, std::string_view) { _o.headless = true; return std::string(); }},
    {"--frames", "N", "with --headless: run N frames (default 120)",
     [](AppOptions& _o, std::string_view _v) {
         const auto n = ParseNumber<int>(_v);
         if (!n || *n < 1) return Bad("--frames", _v, "a whole number of at least 1");
         _o.frames = *n;
         return std::string();
     }},
    {"--seconds", "S", "with --headless: run S seconds of frames at 60 a second",
     [](AppOptions& _o, std::string_view _v) {
         const auto s = ParseNumber<double>(_v);
         // from_chars also reads "nan" and "inf" as doubles. A NaN compares false with both
         // bounds, so without isfinite it would pass as a valid length.
         if (!s || !std::isfinite(*s) || *s <= 0.0 || *s > MaximumSeconds)
             return Bad("--seconds", _v, "a number of seconds above 0");
         _o.seconds = *s;
         return std::string();
     }},
    {"--seed", "N", "seed the game's random generator (default: a new seed each run)",
     [](AppOptions& _o, std::string_view _v) {
         // Parsed as unsigned, so "-1" is refused rather than wrapped round to a huge seed. Zero
         // is a real seed, told apart from no seed by the optional.
         const auto n = ParseNumber<std::uint64_t>(_v);
         if (!n) return Bad("--seed", _v, "a whole number from 0 to 18446744073709551615");
         _o.seed = *n;
         return std::string();
     }},
    {"--screenshot", "FILE", "with --headless: write the last frame to FILE (a regular file, or none yet) as a PNG",
     [](AppOptions& _o, std::string_view _v) {
         // An empty string in the options means the flag was not given, so an explicit
         // "--screenshot=" must be refused here or it would pass unnoticed.
         if (_v.empty()) return Bad("--screenshot", _v, "a file name");
         _o.screenshot = std::string(_v);
         return std::string();
     }},
    {"--data-dir", "DIR", "keep saves in DIR (default: $XDG_DATA_HOME/skerry); one running copy per DIR",
     [](AppOptions& _o, std::string_view _v) {
         if (_v.empty()) return Bad("--data-dir", _v, "a folder");
         _o.dataDir = std::string(_v);
         return std::string();
     }},
    {"--offline", "", "act as if there were no network (no adverts, no downloads)",
     [](AppOptions& _o, std::string_view) { return SetNetwork(_o, NetworkMode::Offline); }},
    {"--online", "", "act as if the network were reachable, without checking",
     [](AppOptions& _o, std::string_view) { return SetNetwork(_o, NetworkMode::Online); }},
    {"--window", "WxH", "window size, or the screen size of a headless run (default 1280x720)",
     [](AppOptions& _o, std::string_view _v) {
         const auto size = ParseWindowSize(_v);
         if (!size) return Bad("--window", _v, "a size like 1280x720 (each side 1 to 16384)");
         _o.window = *size;
         return std::string();
     }},
    {"--fullscreen", "", "start in desktop full screen (F11 switches)",
     [](AppOptions& _o, std::string_view) { _o.fullscreen = true; return std::string(); }},
    {"--scene", "NAME", "start on the named scene (Title, Gameplay, ...) instead of the first one",
     [](AppOptions& _o, std::string_view _v) {
         if (_v.empty()) return Bad("--scene", _v, "a scene name");
         _o.scene = std::string(_v);
         return std::string();
     }},
    {"--skip-tutorial", "", "mark the scripted first play as done in the save before the run (the later lessons still come)",
     [](AppOptions& _o, std::string_view) { _o.skipTutorial = true; return std::string(); }},
    {"--mods", "A,B", "unlock the named mods and equip them in slots 1 and 2 in the save before the run (Poison, Gear, Heal, Shield, Sap, Drain, IdleEarn, ActiveRefresh, Crit, Slow)",
     SetMods},
    {"--bot", "", "an autoplayer goes through the boot like a player (skips the movie and splashes, accepts the agreement), walks, fights, loots, uses stations and follows the tutorial's hints, takes the results screen's gifts, shops at the workbench and plays again, run after run; then prints a summary line",
     [](AppOptions& _o, std::string_view) { _o.bot = true; return std::string(); }},
    {"--runs", "N", "with --headless --bot: stop once N runs are played and the workbench visit after the last is done",
     [](AppOptions& _o, std::string_view _v) {
         const auto n = ParseNumber<int>(_v);
         if (!n || *n < 1 || *n > MaximumRuns) return Bad("--runs", _v, "a whole number from 1 to 1000");
         _o.runs = *n;
         return std::string();
     }},
    {"--ad-service", "NAME", "who shows rewarded adverts: local (a full-screen test advert, when online; default) or none",
     [](AppOptions& _o, std::string_view _v) {
         if (_v == "local") _o.adService = AdService::Local;
         else if (_v == "none") _o.adService = AdService::None;
         else return Bad("--ad-service", _v, "local or none");
         return std::string();
     }},
    {"--ad-app-id", "ID", "the advert app id (default: the desktop build's own)",
     [](AppOptions& _o, std::string_view _v) {
         if (_v.empty()) return Bad("--ad-app-id", _v, "an app id");
         _o.adAppId = std::string(_v);
         return std::string();
     }},
    {"--ad-unit", "ID", "the rewarded advert unit id (default: the desktop build's own)",
     [](AppOptions& _o, std::string_view _v) {
         if (_v.empty()) return Bad("--ad-unit", _v, "an ad unit id");
         _o.adUnit = std::string(_v);
         return std::string();
     }},
    {"--ads-loaded", "", "the local advert service has an advert ready without asking the network",
     [](AppOptions& _o, std::string_view) { _o.adsLoaded = true; return std::string(); }},
    {"--sponsorship-url", "URL", "fetch the sponsors' config.json and pictures from under this http or https address (default: none, nothing is fetched)",
     [](AppOptions& _o, std::string_view _v) {
         // The prefix is compared in lower case, and a space, tab or line break anywhere in the
         // address refuses it.
         if ((!_v.starts_with("http://") && !_v.starts_with("https://")) || _v.find_first_of(" \t\r\n") != std::string_view::npos)
             return Bad("--sponsorship-url", _v, "an http:// or https:// address");
         _o.sponsorshipUrl = std::string(_v);
         return std::string();
     }},
    {"--dump-save", "", "print the stored save as JSON and exit (honours --data-dir; changes nothing)",
     [](AppOptions& _o, std::string_view) { return SetSaveInspection(_o, SaveInspection::Dump); }},
    {"--verify-save", "", "exit 0 when the stored save loads, else print why and exit 1 (honours --data-dir; changes nothing)",
     [](AppOptions& _o, std::string_view) { return SetSaveInspection(_o, SaveInspection::Verify); }},
    {"--help", "", "print this help and exit",
     [](AppOptions& _o, std::string_view) { _o.help = true; return std::string(); }},
};

// Matches the whole name, so a shortened flag is not found. The result points into the static
// table and stays valid; null means no such flag.
const AppFlag* FindFlag(std::string_view _name) {
    for (const AppFlag& flag : Flags)
        if (flag.name == _name) return &flag;
    return nullptr;
}

// Flags that only mean something together with others.
std::string CheckCombinations(const AppOptions& _o) {
    // Tests whether the flags were given, not their values. The first broken rule in this order is
    // the one reported.
    if (_o.frames && _o.seconds) return "--frames and --seconds cannot be used together";
    if (_o.runs && (!_o.headless || !_o.bot)) return "--runs needs --headless and --bot";
    if (_o.adsLoaded && _o.adService != AdService::Local) return "--ads-loaded needs --ad-service local";
    if (!_o.headless) {
        if (_o.frames) return "--frames needs --headless";
        if (_o.seconds) return "--seconds needs --headless";
        if (!_o.screenshot.empty()) return "--screenshot needs --headless";
    } else if (_o.fullscreen) {
        return "--fullscreen needs a window (drop --headless)";
    }
    return {};
}

}  // namespace

int AppOptions::HeadlessFrames() const {
    if (frames) return *frames;
    // 2.5 seconds gives 150 frames. A tiny length such as 0.001 rounds to 0 and is raised to 1, so
    // that at least one frame runs. The longest accepted length gives 600,000,000, which fits an
    // int.
    if (seconds) return std::max(1, static_cast<int>(std::lround(*seconds * FramesPerSecond)));
    // An upper limit rather than a target: 3 runs allow 108,000 frames. When --frames or --seconds
    // is given along with --runs, it has already decided the count above.
    if (runs) return *runs * FramesPerRunAtMost;
    return DefaultHeadlessFrames;
}

std::span<const AppFlag> AppFlags() { return Flags; }

AppOptionsParse ParseAppOptions(std::span<const std::string_view> _arguments) {
    AppOptionsParse result;
    for (std::size_t i = 0; i < _arguments.size(); ++i) {
        const std::string_view argument = _arguments[i];
        // The first equals sign divides name from value, so later ones stay in the value, as in an
        // address with a query. With none, substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const AppFlag* flag = argument.starts_with("--") ? FindFlag(name) : nullptr;
        if (!flag) {
            result.error = argument.starts_with("-") ? fmt::format("unknown option '{}' (see --help)", name)
                                                     : fmt::format("unexpected argument '{}' (see --help)", argument);
            return result;
        }
        std::string_view value;
        if (flag->valueName.empty()) {
            // Even "--headless=" with nothing after the sign is refused for a switch.
            if (equals != std::string_view::npos) {
                result.error = fmt::format("{} takes no value", flag->name);
                return result;
            }
        } else if (equals != std::string_view::npos) {
            // May be empty, as in "--frames="; the flag's own apply function decides what to do
            // with that.
            value = argument.substr(equals + 1);
        } else if (i + 1 < _arguments.size() && !_arguments[i + 1].starts_with("--")) {
            value = _arguments[++i];
        } else {
            result.error = fmt::format("{} needs a value ({})", flag->name, flag->valueName);
            return result;
        }
        // On failure the options keep what earlier flags set, so callers should test Ok() before
        // using them.
        if (std::string error = flag->apply(result.options, value); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }
    // Asking for help skips the combination rules, so "--help --frames 5" still shows it. A bad
    // flag or value has already returned above, with or without --help.
    if (!result.options.help) result.error = CheckCombinations(result.options);
    return result;
}

std::string AppOptionsHelp() {
    std::size_t column = 0;
    // Used for both measuring and printing, so the column width always matches the text it pads.
    const auto label = [](const AppFlag& _flag) {
        return _flag.valueName.empty() ? std::string(_flag.name) : fmt::format("{} {}", _flag.name, _flag.valueName);
    };
    for (const AppFlag& flag : Flags) column = std::max(column, label(flag).size());
    std::string text =
        "Usage: skerry [options]\nPlays Skerry in a window, or without one for tests, bots and CI.\n\nOptions:\n";
    // The inner braces take the width from column. The longest label, "--sponsorship-url URL", has
    // 21 characters, so "--headless" gets 11 spaces of padding and the help texts line up.
    for (const AppFlag& flag : Flags) text += fmt::format("  {:<{}}  {}\n", label(flag), column, flag.help);
    return text;
}

}  // namespace app
