/*
 * Gives argument lists straight to ParseAppOptions, without starting the game, and checks the
 * options or the error text that comes back. Two tables carry most of it: good lines, each with
 * its own check, and bad lines, each with a piece of the expected message. The last test holds the
 * help text against the parser, so that a flag shown to the player is also one the parser knows. A
 * new flag needs a row in the tables as well as its help.
 */
#include "src/AppOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using app::AppOptions;
using app::NetworkMode;
using app::ParseAppOptions;
using app::WindowSize;

// Lets a caller write the arguments as a braced list, as the help test does with a single flag.
app::AppOptionsParse Parse(std::vector<std::string_view> _arguments) { return ParseAppOptions(_arguments); }

// Rows cover both spellings, "--flag value" and "--flag=value". The row with --frames and --help
// passes although --headless is missing: asking for help sets that rule aside.
TEST(AppOptions, GoodCommandLinesSetWhatTheyName) {
    const struct {
        std::vector<std::string_view> arguments;
        // A function for each row, so that a row looks only at the fields its own flags concern.
        std::function<void(const AppOptions&)> check;
    } cases[] = {
        {{}, [](const AppOptions& _o) {
             EXPECT_FALSE(_o.headless);
             // The default length, two seconds at 60 frames a second. It is answered even when
             // headless is off.
             EXPECT_EQ(_o.HeadlessFrames(), 120);
             EXPECT_EQ(_o.WindowOrDefault(), (WindowSize{1280, 720}));
             EXPECT_EQ(_o.network, NetworkMode::Auto);
             // An unset seed is empty and not 0, because 0 is a seed that can be asked for, as the
             // "--seed=0" row shows.
             EXPECT_FALSE(_o.seed);
             EXPECT_TRUE(_o.scene.empty());
         }},
        {{"--scene", "Gameplay"}, [](const AppOptions& _o) { EXPECT_EQ(_o.scene, "Gameplay"); }},
        {{"--headless", "--scene=empty-debug"}, [](const AppOptions& _o) { EXPECT_EQ(_o.scene, "empty-debug"); }},
        {{"--headless", "--frames", "30"}, [](const AppOptions& _o) {
             EXPECT_TRUE(_o.headless);
             // A frame count is taken as it stands, while seconds are turned into frames at 60 a
             // second: 2.5 gives 150. A length of 0.001 would be 0.06 of a frame and still gives
             // 1, so a headless run has at least one frame.
             EXPECT_EQ(_o.HeadlessFrames(), 30);
         }},
        {{"--headless", "--seconds=2.5"}, [](const AppOptions& _o) { EXPECT_EQ(_o.HeadlessFrames(), 150); }},
        {{"--headless", "--seconds", "0.001"}, [](const AppOptions& _o) { EXPECT_EQ(_o.HeadlessFrames(), 1); }},
        {{"--seed", "18446744073709551615"}, [](const AppOptions& _o) { EXPECT_EQ(_o.seed, 18446744073709551615ull); }},
        {{"--seed=0"}, [](const AppOptions& _o) { EXPECT_EQ(_o.seed, 0u); }},
        {{"--window", "800x600", "--fullscreen"}, [](const AppOptions& _o) {
             EXPECT_EQ(_o.WindowOrDefault(), (WindowSize{800, 600}));
             EXPECT_TRUE(_o.fullscreen);
         }},
        {{"--headless", "--screenshot", "out.png", "--data-dir", "/tmp/saves", "--offline"}, [](const AppOptions& _o) {
             EXPECT_EQ(_o.screenshot, "out.png");
             EXPECT_EQ(_o.dataDir, "/tmp/saves");
             // Repeating the same network flag, as the next row does, is accepted. Only --offline
             // and --online together are refused.
             EXPECT_EQ(_o.network, NetworkMode::Offline);
         }},
        {{"--online", "--online"}, [](const AppOptions& _o) { EXPECT_EQ(_o.network, NetworkMode::Online); }},
        {{"--frames", "3", "--help"}, [](const AppOptions& _o) { EXPECT_TRUE(_o.help); }},
        {{"--headless", "--bot", "--skip-tutorial"}, [](const AppOptions& _o) {
             EXPECT_TRUE(_o.bot);
             EXPECT_TRUE(_o.skipTutorial);
         }},
        {{"--headless", "--bot", "--runs", "8"}, [](const AppOptions& _o) {
             EXPECT_EQ(_o.runs, 8);
             // Frames enough for every run; the bot stops the run itself.
             EXPECT_GE(_o.HeadlessFrames(), 8 * 60 * 60 * 5);
         }},
        {{"--scene", "Title"}, [](const AppOptions& _o) {
             EXPECT_FALSE(_o.bot);
             EXPECT_FALSE(_o.skipTutorial);
             EXPECT_TRUE(_o.mods.empty());
         }},
        {{"--mods", "Poison,Crit"}, [](const AppOptions& _o) {
             // The list keeps the order of the command line, and the comparison fails if the two
             // are swapped.
             EXPECT_EQ(_o.mods, (std::vector<game::ModType>{game::ModType::Poison, game::ModType::Crit}));
         }},
        {{"--mods=ActiveRefresh"}, [](const AppOptions& _o) {
             EXPECT_EQ(_o.mods, (std::vector<game::ModType>{game::ModType::ActiveRefresh}));
         }},
        {{"--sponsorship-url", "http://127.0.0.1:8080/"}, [](const AppOptions& _o) {
             EXPECT_EQ(_o.sponsorshipUrl, "http://127.0.0.1:8080/");
         }},
        {{"--sponsorship-url=https://cdn.example.com/sponsors"}, [](const AppOptions& _o) {
             EXPECT_EQ(_o.sponsorshipUrl, "https://cdn.example.com/sponsors");
         }},
    };
    for (const auto& c : cases) {
        std::string line;
        for (std::string_view a : c.arguments) line.append(a).append(" ");
        SCOPED_TRACE(line);
        const app::AppOptionsParse parsed = ParseAppOptions(c.arguments);
        // Asserts because the options of a refused line are not worth checking. The first refused
        // row therefore ends the test, and the trace shows which line it was.
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        c.check(parsed.options);
    }
}

// A value must be good as a whole: "12x" is refused despite its leading digits, and so are "nan"
// and "inf", which a float parser may accept. The seed ending in 616 is one above the largest
// 64-bit number, which the good lines accept. After --seconds, "-1" is taken as a value and then
// refused, but after --screenshot, "--frames" counts as the next flag, so the value is missing.
TEST(AppOptions, BadCommandLinesSayWhatIsWrong) {
    const struct {
        std::vector<std::string_view> arguments;
        // Only a piece of the message, found anywhere in the error, so the wording around it can
        // change without breaking the row.
        const char* message;
    } cases[] = {
        {{"--headless", "--frames", "0"}, "--frames '0' is not a whole number"},
        {{"--headless", "--frames", "12x"}, "--frames '12x'"},
        {{"--headless", "--frames", "99999999999"}, "--frames '99999999999'"},
        {{"--headless", "--seconds", "-1"}, "--seconds '-1'"},
        {{"--headless", "--seconds", "nan"}, "--seconds 'nan'"},
        {{"--headless", "--seconds", "inf"}, "--seconds 'inf'"},
        {{"--seed", "-3"}, "--seed '-3'"},
        {{"--seed", "18446744073709551616"}, "--seed '18446744073709551616'"},
        {{"--window", "800"}, "--window '800' is not a size like 1280x720"},
        {{"--window", "0x600"}, "--window '0x600'"},
        {{"--window", "800x"}, "--window '800x'"},
        {{"--window", "20000x100"}, "--window '20000x100'"},
        {{"--screenshot="}, "--screenshot '' is not a file name"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--scene="}, "--scene '' is not a scene name"},
        {{"--bot=yes"}, "--bot takes no value"},
        {{"--skip-tutorial=1"}, "--skip-tutorial takes no value"},
        {{"--scene"}, "--scene needs a value (NAME)"},
        {{"--mods", "Poison,Fire"}, "--mods: 'Fire' is not a mod (one of Poison, Gear, Heal"},
        {{"--mods", "poison"}, "--mods: 'poison' is not a mod"},
        {{"--mods="}, "--mods: '' is not a mod"},
        {{"--mods", "Crit,"}, "--mods: '' is not a mod"},
        {{"--mods", "Crit,Crit"}, "--mods names Crit twice"},
        {{"--mods", "Poison,Crit,Heal"}, "--mods 'Poison,Crit,Heal' is not one or two mods"},
        {{"--headless", "--screenshot", "--frames", "3"}, "--screenshot needs a value (FILE)"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--frames", "10"}, "--frames needs --headless"},
        {{"--seconds", "1"}, "--seconds needs --headless"},
        {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
        {{"--headless", "--runs", "2"}, "--runs needs --headless and --bot"},
        {{"--headless", "--bot", "--runs", "0"}, "a whole number from 1 to 1000"},
        {{"--headless", "--frames", "1", "--seconds", "1"}, "--frames and --seconds cannot be used together"},
        {{"--offline", "--online"}, "--offline and --online cannot be used together"},
        {{"--headless", "--fullscreen"}, "--fullscreen needs a window"},
        {{"--sponsorship-url", "file:///etc/"}, "--sponsorship-url 'file:///etc/' is not an http:// or https:// address"},
        {{"--sponsorship-url", "cdn.example.com"}, "--sponsorship-url 'cdn.example.com' is not an http"},
        {{"--sponsorship-url="}, "--sponsorship-url '' is not an http"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const app::AppOptionsParse parsed = ParseAppOptions(c.arguments);
        // Expects and does not assert, so one wrong row does not hide the results of the rows
        // after it.
        EXPECT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
    }
}

TEST(AppOptions, HelpListsEveryFlagWithItsValue) {
    const std::string help = app::AppOptionsHelp();
    // Written out by hand with the value names, so renaming a flag or its value in the help fails
    // here.
    for (const char* flag : {"--headless", "--frames N", "--seconds S", "--seed N", "--screenshot FILE",
                             "--data-dir DIR", "--offline", "--online", "--window WxH", "--fullscreen", "--scene NAME",
                             "--help"}) {
        SCOPED_TRACE(flag);
        // The two spaces in front and the one behind match a flag's own entry in the list, not a
        // mention of it inside another flag's text.
        EXPECT_NE(help.find(std::string("  ") + flag + " "), std::string::npos) << help;
    }
    for (const std::string_view mod : game::ModTypeNames) EXPECT_NE(help.find(mod), std::string::npos) << mod;
    for (const app::AppFlag& flag : app::AppFlags()) {
        SCOPED_TRACE(flag.name);
        EXPECT_NE(help.find(flag.help), std::string::npos);
        // The flag is passed without a value, so an error is fine as long as it is another one:
        // "--frames" alone gives "needs a value", which shows the parser knows it.
        EXPECT_TRUE(Parse({flag.name}).error.find("unknown option") == std::string::npos)
            << "listed in the help but not understood";
    }
}

}  // namespace
