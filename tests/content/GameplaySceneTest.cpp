#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "platform/sdl/SdlHandles.h"
#include "src/AppBoot.h"
#include "tests/support/ScreenshotPixels.h"
#include "tests/support/GameplaySession.h"

namespace {

using testing_support::CountNear;

namespace fs = std::filesystem;

using GameplaySceneTest = testing_support::GameplaySession;

TEST_F(GameplaySceneTest, FreshSaveWalksTheTutorialAndSkippingItWalksTheIsland) {
    struct Case {
        bool skipTutorial;
        const char* enemy;
        std::uint32_t progress;
        // Rooms walked before the first enemy: two under the tutorial's swipe hand, else one.
        int roomsToEnemy;
    };
    for (const Case& c : {Case{false, "TutorialScuba", 0u, 2}, Case{true, nullptr, 1u, 1}}) {
        SCOPED_TRACE(c.skipTutorial ? "tutorial skipped" : "tutorial");
        store.DeleteAll();
        game::BTutorialManager::InTutorial = true;
        if (c.skipTutorial) app::SkipTutorialInSave();
        // The autoplayer outlives the scene: its count goes on from the case before.
        const int roomsBefore = bot ? bot->Tally().roomsEntered : 0;
        game::AutoPlayer& player = Play(12.0);

        EXPECT_EQ(game::BTutorialManager::InTutorial, !c.skipTutorial);
        const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
        ASSERT_TRUE(dragger);
        const auto* generator = dragger->gameObject().GetComponent<game::BWorldMapGenerator>();
        ASSERT_TRUE(generator && generator->Rooms());
        EXPECT_EQ(player.Tally().roomsEntered - roomsBefore, c.roomsToEnemy);
        ASSERT_TRUE(dragger->CurrentRoom);
        EXPECT_NE(game::PlayerManager::GetActiveAlien(), game::Alien::None);
        ASSERT_TRUE(game::BPlayerNavParty::Instance() && game::BPlayerNavParty::Instance()->currentGirl);

        // The first enemy holds the room the heroine walked into, and the fight is on.
        ASSERT_TRUE(dragger->CurrentRoom->HoldsEnemy());
        const std::string enemy = dragger->CurrentRoom->Enemies.front()->gameObject().name;
        if (c.enemy) EXPECT_EQ(enemy, c.enemy);
        else EXPECT_NE(enemy, "TutorialScuba");
        EXPECT_EQ(game::BattleManager::CurrentGameState(), game::GameState::Battle);
        // The tutorial counts no progress and keeps the run timer still; outside it the timer runs
        // from the first room on.
        EXPECT_EQ(game::PlayerManager::GlobalProgress(), c.progress);
        EXPECT_EQ(game::BTimerHUD::timer < game::DesignValues::TimerValues::TotalTime, c.skipTutorial);
    }
}

TEST(GameplayScene, BotRunScreenshotShowsTheRoomWithTheRunTimer) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("gameplay-shot-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string png = (folder / "walk.png").string();
    const std::string data = (folder / "data").string();
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(app::AppMain(std::vector<std::string_view>{"--headless", "--bot", "--skip-tutorial", "--seconds", "15",
                                                         "--seed", "5", "--window", "1280x720", "--screenshot", png,
                                                         "--data-dir", data}),
              0);
    ::testing::internal::GetCapturedStdout();
    const platform::SurfacePtr shot(IMG_Load(png.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    // The timer's dark pill at the top left, with its white digits in it.
    const SDL_Rect timer{40, 30, 200, 50};
    EXPECT_GT(CountNear(shot.get(), timer, engine::Color::White(), 40), 800);
    EXPECT_GT(CountNear(shot.get(), timer, engine::Color::Hex(0x0d1424), 30), 2000);
    // The room fills the frame: none of the camera's bare background shows, and the lower half
    // holds the floor's many shades rather than one flat colour.
    const SDL_Rect room{0, 360, 1280, 360};
    EXPECT_LT(CountNear(shot.get(), {0, 0, 1280, 720}, engine::Color::Hex(0x0d3a52), 4), 100);
    EXPECT_LT(CountNear(shot.get(), room, engine::Color::Black(), 10), 1280 * 360 / 2);
    fs::remove_all(folder);
}

}  // namespace
