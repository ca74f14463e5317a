#include "src/AppBoot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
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
