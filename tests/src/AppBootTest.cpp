#include "src/AppBoot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SqliteStore.h"
#include "game/core/SaveLoadManager.h"
#include "platform/sdl/SdlHandles.h"

namespace {

namespace fs = std::filesystem;

int Skerry(std::vector<std::string_view> _arguments) { return app::AppMain(_arguments); }

class AppBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(AppBootTest, HeadlessRunWritesTheLastFrameAtTheAskedSize) {
    const std::string png = (folder / "frame.png").string();
    const std::string data = (folder / "data").string();
    EXPECT_EQ(Skerry({"--headless", "--frames", "3", "--seed", "7", "--window", "64x36", "--screenshot", png,
                   "--data-dir", data}),
              0);
    const platform::SurfacePtr loaded(IMG_Load(png.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 36);
}

TEST_F(AppBootTest, SeedMakesTheRandomSequenceRepeat) {
    const auto firstDrawAfterRun = [](std::string_view _seed) {
        EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--seed", _seed}), 0);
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

    const std::string unwritable = (folder / "no-such-folder" / "frame.png").string();
    EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--screenshot", unwritable}), 1);
}

TEST_F(AppBootTest, SceneFlagStartsOnTheNamedSceneAndRefusesAnUnknownOne) {
    const std::string data = (folder / "data").string();
    EXPECT_EQ(Skerry({"--headless", "--frames", "2", "--scene", "Gameplay", "--data-dir", data}), 0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Skerry({"--headless", "--frames", "1", "--scene", "Nowhere", "--data-dir", data}),
              app::BadCommandLineExitCode);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("--scene 'Nowhere' is not a scene of the game"),
              std::string::npos);
}

}  // namespace

namespace {

// The record the data folder's store holds after a run.
engine::Expected<game::SaveLoadManager> StoredRecord(const fs::path& _data) {
    const auto store = engine::SqliteStore::Open(_data / engine::SqliteStore::FileName);
    if (!store) return engine::DataError{"no store"};
    return game::SaveLoadManager::ReadStored(*store);
}

std::string BotSummary(std::vector<std::string_view> _arguments) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::AppMain(_arguments), 0);
    return ::testing::internal::GetCapturedStdout();
}

TEST_F(AppBootTest, SkipTutorialMarksTheTutorialDoneInTheSaveAndKeepsTheRest) {
    const std::string data = (folder / "data").string();
    // A first play: the bot picks a heroine, and the new game's record starts in the tutorial.
    BotSummary({"--headless", "--bot", "--seconds", "6", "--seed", "3", "--data-dir", data});
    const auto first = StoredRecord(folder / "data");
    ASSERT_TRUE(first) << first.Error().message;
    EXPECT_TRUE(first.Value().inTutorial);
    ASSERT_TRUE(first.Value().playerData);

    ASSERT_EQ(Skerry({"--headless", "--frames", "1", "--skip-tutorial", "--data-dir", data}), 0);
    const auto skipped = StoredRecord(folder / "data");
    ASSERT_TRUE(skipped) << skipped.Error().message;
    EXPECT_FALSE(skipped.Value().inTutorial);
    // The heroine picked in the first play is still in the stored progress.
    game::PlayerManager::ReplaceInstance(game::PlayerManager{});
    const auto store = engine::SqliteStore::Open(folder / "data" / engine::SqliteStore::FileName);
    ASSERT_TRUE(store);
    const engine::ScopedCurrentStore current(*store);
    game::SaveLoadManager::Load();
    EXPECT_EQ(game::PlayerManager::NumberofGirlUnlocked(), 1);
}

TEST_F(AppBootTest, StatsFlagPrintsOneBlockOfFrameStatisticsAtExit) {
    const std::string data = (folder / "data").string();
    const std::string out =
        BotSummary({"--headless", "--bot", "--skip-tutorial", "--seconds", "2", "--seed", "4", "--stats", "--data-dir", data});
    const std::size_t block = out.find("frame stats: 120 frames\n");
    ASSERT_NE(block, std::string::npos) << out;
    EXPECT_EQ(out.find("frame stats:", block + 1), std::string::npos) << "more than one block";
    EXPECT_NE(out.find("p50       p95       p99       max"), std::string::npos) << out;
    for (const char* row : {"update ms", "frame build ms", "draw/present ms", "frame ms", "draw calls", "vertices"}) {
        SCOPED_TRACE(row);
        const std::size_t at = out.find(std::string("  ") + row + " ", block);
        ASSERT_NE(at, std::string::npos) << out;
        // Every frame of the gameplay scene draws something.
        std::istringstream numbers(out.substr(at + std::string(row).size() + 2));
        double p50 = 0;
        numbers >> p50;
        if (std::string(row) != "update ms") {
            EXPECT_GT(p50, 0.0) << out;
        }
    }
    EXPECT_NE(out.find("bot: "), std::string::npos) << "the bot's summary still follows";
}

TEST_F(AppBootTest, BotStartsOnTheGameplaySceneUnlessTheSceneFlagSaysOtherwise) {
    const std::string data = (folder / "data").string();
    EXPECT_NE(BotSummary({"--headless", "--bot", "--frames", "30", "--data-dir", data}).find("waiting at the heroine select"),
              std::string::npos);
    EXPECT_NE(BotSummary({"--headless", "--bot", "--scene", "Title", "--frames", "30", "--data-dir", data})
                  .find("ended: not on the island"),
              std::string::npos);
}

}  // namespace
