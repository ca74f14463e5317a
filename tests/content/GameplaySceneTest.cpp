#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/store/PendingFlushRetry.h"
#include "engine/store/SqliteStore.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveChunks.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "platform/sdl/SdlHandles.h"
#include "src/AppBoot.h"
#include "tests/game/core/SaveLoadTestSupport.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/ScreenshotPixels.h"
#include "tests/support/TempDirectory.h"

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
        // Until the first battle is on: the run's first enemies are weak, so the bot soon wins it.
        game::AutoPlayer& player = Play(1.0);
        for (int frame = 0; frame < 15 * 60 && !game::BattleManager::InBattle(); ++frame) StepFrame();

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

// A save whose active-heroine index points past the one unlocked heroine used to start a run with
// nobody on the island and nothing to do.
TEST_F(GameplaySceneTest, SaveWithAnImpossibleHeroineIndexStillPlays) {
    using namespace save_testing;
    const auto player = WithPrimitive(WithObject(PlayerGraph(), "unlockedGirls", EnumList("Alien", {3})), "unlockedGirlIndex",
                                      std::int32_t{127});
    const auto record = WithObject(FullRecordGraph(), "playerData", player);
    game::SaveChunks::Write(store, engine::Base64Encode(engine::nrbf::Write(engine::nrbf::Value(record)).Value()));
    Play(12.0);

    EXPECT_EQ(game::PlayerManager::GetActiveAlien(), game::Alien::Voltcrag);
    ASSERT_TRUE(game::BPlayerNavParty::Instance() && game::BPlayerNavParty::Instance()->currentGirl);
    EXPECT_GE(bot->Tally().roomsEntered, 1) << "the heroine walks on";
}

// With another process holding the store's file, every save used to wait two seconds on the frame.
// Now the frames go on, the saves wait, and they reach the file once it is free again.
TEST_F(GameplaySceneTest, SavesWaitForAStoreHeldElsewhereWithoutHoldingUpTheGame) {
    testing_support::TempDirectory folder;
    const auto file = folder / engine::SqliteStore::FileName;
    const auto sqlite = engine::SqliteStore::Open(file);
    ASSERT_TRUE(sqlite);
    const engine::ScopedCurrentStore current(*sqlite);
    app::SkipTutorialInSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto start = std::chrono::steady_clock::now();
    Play(12.0);
    const auto played = std::chrono::steady_clock::now() - start;
    ASSERT_GE(bot->Tally().roomsEntered, 1) << "entering a room saves";
    EXPECT_TRUE(sqlite->HasPendingChanges());
    EXPECT_LT(played, std::chrono::seconds(8)) << "twelve seconds of frames held up by the saves";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Step(engine::PendingFlushRetry::RetrySeconds + 0.5);
    EXPECT_FALSE(sqlite->HasPendingChanges());
    const auto reopened = engine::SqliteStore::Open(file);
    ASSERT_TRUE(reopened);
    const engine::Expected<game::SaveLoadManager> saved = game::SaveLoadManager::ReadStored(*reopened);
    ASSERT_TRUE(saved) << saved.Error().message;
    EXPECT_EQ(saved->playerData->GoldCount(), game::PlayerManager::GoldCount());
}

TEST(GameplayScene, BotRunScreenshotShowsTheRoomWithTheRunTimer) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("gameplay-shot-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string png = (folder / "walk.png").string();
    const std::string data = (folder / "data").string();
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(app::AppMain(std::vector<std::string_view>{"--headless", "--bot", "--scene", "Gameplay", "--skip-tutorial", "--seconds", "15",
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
