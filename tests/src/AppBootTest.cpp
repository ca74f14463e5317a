/*
 * Plays whole runs of the game inside the test process through app::AppMain and checks what a run
 * leaves behind: its exit code, its printed text, the screenshot and the save in the data folder.
 * Each test works in a folder of its own, so runs within a test can build on one save while the
 * tests stay apart. Saves are read back by opening the SQLite store again once the run has
 * returned. Random numbers, the active scene and the player state are global and outlive a run, so
 * tests read them straight afterwards or replace them before a load.
 */
#include "src/AppBoot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/store/DataDirectoryLock.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/FrameRate.h"
#include "game/app/BAppInit.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveChunks.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SaveLoadManagerJson.h"
#include "platform/sdl/SdlHandles.h"
#include "tests/game/core/SaveLoadTestSupport.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;

// Hands back the exit code and leaves the output alone; BotSummary below is the variant that
// captures it. The arguments are views, so the strings behind them must live until the call
// returns.
int Skerry(std::vector<std::string_view> _arguments) { return app::AppMain(_arguments); }

class AppBootTest : public ::testing::Test {
protected:
    // Clears before it creates, because a process that died before TearDown may have left a folder
    // under the same name.
    void SetUp() override {
        // The test's name and the process id together keep tests apart even when several test
        // processes run at once.
        folder = fs::path(::testing::TempDir()) /
                 ("app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Root of what a test writes. SetUp makes only this folder, not the "data" folder below it
    // that most runs are given.
    fs::path folder;
};

TEST_F(AppBootTest, HeadlessRunWritesTheLastFrameAtTheAskedSize) {
    const std::string png = (folder / "frame.png").string();
    const std::string data = (folder / "data").string();
    EXPECT_EQ(Skerry({"--headless", "--frames", "3", "--seed", "7", "--window", "64x36", "--screenshot", png,
                   "--data-dir", data}),
              0);
    // IMG_Load gives null when the file is absent or unreadable, so the assert has to come before
    // the size is read.
    const platform::SurfacePtr loaded(IMG_Load(png.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 36);
}

TEST_F(AppBootTest, SeedMakesTheRandomSequenceRepeat) {
    const std::string data = (folder / "data").string();
    // Takes the next number of the global stream after the run has ended. The value therefore
    // depends on the seed and on how many numbers the run drew. All three runs share one data
    // folder, so the count must also not change when a save is already there.
    const auto firstDrawAfterRun = [&](std::string_view _seed) {
        EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--seed", _seed, "--data-dir", data}), 0);
        return engine::Random::Stream().NextU64();
    };
    const std::uint64_t a = firstDrawAfterRun("42");
    EXPECT_EQ(firstDrawAfterRun("42"), a);
    EXPECT_NE(firstDrawAfterRun("43"), a);
}

TEST_F(AppBootTest, ExitCodesTellHelpBadFlagsAndFailedRunsApart) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Skerry({"--help"}), 0);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("--headless"), std::string::npos);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Skerry({"--frames", "x"}), app::BadCommandLineExitCode);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("--frames 'x'"), std::string::npos);

    // The command line itself is good here. The screenshot's parent folder does not exist, so the
    // run fails with 1 and not with the code for bad flags.
    const std::string unwritable = (folder / "no-such-folder" / "frame.png").string();
    EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--screenshot", unwritable, "--data-dir", (folder / "data").string()}), 1);
}

TEST_F(AppBootTest, ScreenshotOverASymbolicLinkIsRefusedAndTheLinkedFileKept) {
    const fs::path kept = folder / "notes.txt";
    // The temporary stream closes at the end of the statement, so the four bytes are in the file
    // before the run starts.
    std::ofstream(kept) << "mine";
    fs::create_symlink(kept, folder / "shot.png");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--screenshot", (folder / "shot.png").string(), "--data-dir",
                      (folder / "data").string()}),
              1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("it is a symbolic link"), std::string::npos);
    // is_symlink looks at the link itself, so this also fails if the run put a regular file in the
    // link's place.
    EXPECT_TRUE(fs::is_symlink(folder / "shot.png"));
    // "mine" is 4 bytes with no line end. A PNG's signature alone takes 8, so an image written
    // through the link would change the size.
    EXPECT_EQ(fs::file_size(kept), 4u);
}

TEST_F(AppBootTest, SceneFlagStartsOnTheNamedSceneAndRefusesAnUnknownOne) {
    const std::string data = (folder / "data").string();
    // The app services the boot scene makes are made for a later first scene too: their frame
    // rate takes.
    engine::FrameRate::SetTarget(1);
    EXPECT_EQ(Skerry({"--headless", "--frames", "2", "--scene", "Gameplay", "--data-dir", data}), 0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
    // The target was set to 1 before the run, so a value left by an earlier test cannot satisfy
    // this.
    EXPECT_EQ(engine::FrameRate::Target(), game::BAppInit::TargetFrameRate);

    ::testing::internal::CaptureStderr();
    // A scene name the game does not have ends with the same exit code as a malformed flag.
    EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--scene", "Nowhere", "--data-dir", data}),
              app::BadCommandLineExitCode);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("--scene 'Nowhere' is not a scene of the game"),
              std::string::npos);
}

}  // namespace

namespace {

// The record the data folder's store holds after a run.
engine::Expected<game::SaveLoadManager> StoredRecord(const fs::path& _data) {
    // The store is local, so it is gone when the record is returned and the caller can start
    // another run on the folder. Call this after a run has ended.
    const auto store = engine::SqliteStore::Open(_data / engine::SqliteStore::FileName);
    if (!store) return engine::DataError{"no store"};
    return game::SaveLoadManager::ReadStored(*store);
}

// Returns what the run printed to stdout. The exit code is checked with EXPECT because gtest's
// ASSERT macros need a function returning void. Do not call it while stdout is already captured:
// gtest allows one capture at a time.
std::string BotSummary(std::vector<std::string_view> _arguments) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::AppMain(_arguments), 0);
    return ::testing::internal::GetCapturedStdout();
}

TEST_F(AppBootTest, SkipTutorialMarksTheTutorialDoneInTheSaveAndKeepsTheRest) {
    const std::string data = (folder / "data").string();
    // A first play: the bot picks a heroine, and the new game's record starts in the tutorial.
    BotSummary({"--headless", "--bot", "--scene", "Gameplay", "--seconds", "6", "--seed", "3", "--data-dir", data});
    const auto first = StoredRecord(folder / "data");
    ASSERT_TRUE(first) << first.Error().message;
    EXPECT_TRUE(first.Value().inTutorial);
    ASSERT_TRUE(first.Value().playerData);

    // A single frame is enough: the flag's change must already be in the stored record when this
    // short run ends.
    ASSERT_EQ(Skerry({"--headless", "--frames", "1", "--skip-tutorial", "--data-dir", data}), 0);
    const auto skipped = StoredRecord(folder / "data");
    ASSERT_TRUE(skipped) << skipped.Error().message;
    EXPECT_FALSE(skipped.Value().inTutorial);
    // The heroine picked in the first play is still in the stored progress.
    game::PlayerManager::ReplaceInstance(game::PlayerManager{});
    const auto store = engine::SqliteStore::Open(folder / "data" / engine::SqliteStore::FileName);
    ASSERT_TRUE(store);
    // Load takes no store argument, so the store is made current first. This object is declared
    // after the store and is therefore destroyed before it.
    const engine::ScopedCurrentStore current(*store);
    game::SaveLoadManager::Load();
    EXPECT_EQ(game::PlayerManager::NumberofGirlUnlocked(), 1);
}

TEST_F(AppBootTest, StatsFlagPrintsOneBlockOfFrameStatisticsAtExit) {
    const std::string data = (folder / "data").string();
    // Two seconds at 60 frames a second make the 120 frames the block's heading must show.
    const std::string out =
        BotSummary({"--headless", "--bot", "--skip-tutorial", "--seconds", "2", "--seed", "4", "--stats", "--data-dir", data});
    const std::size_t block = out.find("frame stats: 120 frames\n");
    ASSERT_NE(block, std::string::npos) << out;
    // Searching from one past the first match skips that match and finds only a second block.
    EXPECT_EQ(out.find("frame stats:", block + 1), std::string::npos) << "more than one block";
    EXPECT_NE(out.find("p50       p95       p99       max"), std::string::npos) << out;
    for (const char* row : {"update ms", "frame build ms", "draw/present ms", "frame ms", "draw calls", "vertices"}) {
        SCOPED_TRACE(row);
        // The two spaces in front and the one behind tie the match to a whole row label, so "frame
        // ms" is not found inside "frame build ms". The numbers are then read from behind the
        // label: for "vertices" that is 2 + 8 = 10 characters on.
        const std::size_t at = out.find(std::string("  ") + row + " ", block);
        ASSERT_NE(at, std::string::npos) << out;
        // Every frame of the gameplay scene draws something.
        std::istringstream numbers(out.substr(at + std::string(row).size() + 2));
        // Stays 0 if no number can be read, which fails the check below for each row but "update
        // ms". That row only has to be present, whatever its median.
        double p50 = 0;
        numbers >> p50;
        if (std::string(row) != "update ms") {
            EXPECT_GT(p50, 0.0) << out;
        }
    }
    EXPECT_NE(out.find("bot: "), std::string::npos) << "the bot's summary still follows";
}

// Pixels of the notice's amber band along the bottom edge of a screenshot.
int NoticePixels(const std::string& _png) {
    // An unreadable screenshot gives -1, which fails both the "more than 1500" and the "exactly 0"
    // check of the caller, so a missing picture cannot pass as one without the notice.
    const platform::SurfacePtr shot(IMG_Load(_png.c_str()));
    if (!shot) return -1;
    // Looks at the lowest tenth over the full width. For a 640x360 shot that is 36 rows from y =
    // 324, or 23040 pixels.
    return testing_support::CountNear(shot.get(), {0, shot->h * 9 / 10, shot->w, shot->h / 10}, engine::Color::Hex(0xb8560f), 24);
}

// A save that could be read but not written (here another process holds its file) used to come up
// as a new game. Now the game plays on it and tells the player that nothing is being kept.
TEST_F(AppBootTest, AStoreThatCannotBeWrittenPlaysOnTheSaveAndSaysNothingIsKept) {
    const fs::path data = folder / "data";
    {
        // This store lives only to the end of the block, so it no longer holds the file when the
        // second connection locks it.
        const auto store = engine::SqliteStore::Open(data / engine::SqliteStore::FileName);
        ASSERT_TRUE(store);
        game::SaveChunks::Write(*store, engine::Base64Encode(engine::nrbf::Write(engine::nrbf::Value(save_testing::FullRecordGraph())).Value()));
        ASSERT_TRUE(store->Flush());
    }
    const std::string png = (folder / "shot.png").string();
    // The argument list below is used for two runs and keeps only views, so this string needs a
    // name. A temporary from data.string() would be gone before the first run.
    const std::string dataDir = data.string();
    const std::vector<std::string_view> run = {"--headless", "--bot", "--scene", "Gameplay", "--seconds", "4", "--seed", "4", "--window", "640x360",
                                               "--screenshot", png, "--data-dir", dataDir};
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / engine::SqliteStore::FileName).c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once and not at the first write, so it is in place before
    // the run starts and stays until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string held = BotSummary(run);
    // The lock has to go before the record is read back and before the second run, which is
    // expected to show no notice.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(held.find("waiting at the heroine select"), std::string::npos) << "the save was taken for a new game: " << held;
    EXPECT_GT(NoticePixels(png), 1500);
    const auto stored = StoredRecord(data);
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_EQ(game::SaveLoadManagerJson::ToJson(*stored).at("playerData").at("roundsPlayed"), 345) << "nothing was written";

    // Same arguments and same picture file as before; only the lock is gone, so a difference in
    // the notice comes from that.
    BotSummary(run);
    EXPECT_EQ(NoticePixels(png), 0) << "the notice shows only while saves cannot be kept";
}

// Two copies of the game on one data folder both wrote the store, and one run's progress was lost.
TEST_F(AppBootTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesWhileTheSaveCanStillBeRead) {
    const std::string data = (folder / "data").string();
    ASSERT_EQ(Skerry({"--headless", "--frames", "1", "--skip-tutorial", "--data-dir", data}), 0);
    {
        // The test itself holds the lock, which is why the message is expected to name this
        // process's own id.
        const engine::DataDirectoryLock running = engine::DataDirectoryLock::Take(folder / "data");
        ASSERT_EQ(running.Result(), engine::DataDirectoryLock::Outcome::Held);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--data-dir", data}), 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the game is already running with the data folder " + data + " (process " + std::to_string(getpid()) + ")"),
                  std::string::npos)
            << said;

        ::testing::internal::CaptureStdout();
        // Checking and dumping the save must work while the lock is held; only the run that would
        // play is turned away.
        EXPECT_EQ(Skerry({"--verify-save", "--data-dir", data}), 0);
        EXPECT_EQ(Skerry({"--dump-save", "--data-dir", data}), 0);
        EXPECT_NE(::testing::internal::GetCapturedStdout().find("loads"), std::string::npos);
    }
    EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--data-dir", data}), 0) << "the lock goes with the copy that held it";
}

TEST_F(AppBootTest, ModsFlagUnlocksAndEquipsTheModsInTheSave) {
    const std::string data = (folder / "data").string();
    const struct {
        std::vector<std::string_view> mods;
        int slot1, slot2;
    } cases[] = {{{"--mods", "Poison,Crit"}, 0, 8}, {{"--mods", "IdleEarn"}, 6, -1}};
    // The cases share one data folder. The second starts from a save with Poison and Crit
    // equipped, so its -1 shows that naming one mod also empties the second slot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mods[1]);
        std::vector<std::string_view> arguments{"--headless", "--frames", "1", "--data-dir", data};
        arguments.insert(arguments.end(), c.mods.begin(), c.mods.end());
        ASSERT_EQ(Skerry(arguments), 0);
        // Replaces the state the run left in memory, so the slots checked below come from the
        // stored save.
        game::PlayerManager::ReplaceInstance(game::PlayerManager{});
        const auto store = engine::SqliteStore::Open(folder / "data" / engine::SqliteStore::FileName);
        ASSERT_TRUE(store);
        const engine::ScopedCurrentStore current(*store);
        game::SaveLoadManager::Load();
        EXPECT_EQ(game::PlayerManager::SlotOneIndex(), c.slot1);
        EXPECT_EQ(game::PlayerManager::SlotTwoIndex(), c.slot2);
        EXPECT_TRUE(game::PlayerManager::IsModUnlocked(static_cast<game::ModType>(c.slot1)));
    }
}

TEST_F(AppBootTest, TheBotWithModsPlaysItsOwnRunAndDefeatsAtLeastAsMany) {
    // Poison and crit send the same seeded run another way, and this run does no worse for them.
    const std::string data = (folder / "data").string();
    // The suffixes "1" and "2" give each run a new folder, so the run with mods does not start
    // from the plain run's save.
    const std::string plain =
        BotSummary({"--headless", "--bot", "--scene", "Gameplay", "--skip-tutorial", "--seconds", "120", "--seed", "3", "--data-dir", data + "1"});
    const std::string modded = BotSummary({"--headless", "--bot", "--scene", "Gameplay", "--skip-tutorial", "--mods", "Poison,Crit", "--seconds",
                                           "120", "--seed", "3", "--data-dir", data + "2"});
    EXPECT_NE(plain, modded);
    // 17 is the length of "enemies defeated ", and stoi stops at the first character that is no
    // digit. Without that text the result is -1.
    const auto defeated = [](const std::string& _summary) {
        const std::size_t at = _summary.find("enemies defeated ");
        return at == std::string::npos ? -1 : std::stoi(_summary.substr(at + 17));
    };
    EXPECT_GE(defeated(modded), defeated(plain)) << plain << modded;
    // Needed beside the comparison above: if neither summary held the count, -1 >= -1 would pass
    // there.
    EXPECT_GT(defeated(plain), 0) << plain;
}

TEST_F(AppBootTest, BotGoesThroughTheBootAndAcceptsTheAgreementUnlessTheSceneFlagSaysOtherwise) {
    const std::string data = (folder / "data").string();
    // Through the boot, then Play on the title: the tutorial's run is under way.
    const std::string summary = BotSummary({"--headless", "--bot", "--seconds", "120", "--seed", "2", "--data-dir", data});
    EXPECT_EQ(summary.find("ended: at the title"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("rooms entered 0,"), std::string::npos) << summary;
    const auto stored = StoredRecord(folder / "data");
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_TRUE(stored.Value().hasSeenAgreement);

    const std::string other = (folder / "other").string();
    // On a new folder, 30 frames are half a second, and the bot is still at the heroine select
    // when the run ends.
    EXPECT_NE(BotSummary({"--headless", "--bot", "--scene", "Gameplay", "--frames", "30", "--data-dir", other})
                  .find("waiting at the heroine select"),
              std::string::npos);
}

TEST_F(AppBootTest, AFirstStartLeavesANewGamesSaveThatVerifies) {
    const std::string data = (folder / "data").string();
    // Ten seconds without the bot: nobody accepts the agreement, so the stored record must still
    // say it has not been seen.
    ASSERT_EQ(Skerry({"--headless", "--seconds", "10", "--data-dir", data}), 0);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Skerry({"--verify-save", "--data-dir", data}), 0);
    ::testing::internal::GetCapturedStdout();
    const auto stored = StoredRecord(folder / "data");
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_FALSE(stored.Value().hasSeenAgreement);
}

}  // namespace
