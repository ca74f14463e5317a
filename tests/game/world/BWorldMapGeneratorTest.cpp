#include "game/world/BWorldMapGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Image.h"
#include "game/app/BSponsorshipManager.h"
#include "game/core/BGameplayInit.h"
#include "game/debug/BDebugOverlay.h"
#include "tests/game/world/WorldMapFixture.h"

namespace {

using game::EnvironmentManager;
using game::GameState;
using game::PlayerManager;
using game::RoomNode;
using world_map_test::WorldMapFixture;

class BWorldMapGenerator : public WorldMapFixture {
protected:
    // What the player finds in each room entered, the start room first, until the island changes
    // or _maxRooms rooms have been entered.
    struct Visit {
        std::string room;
        std::string enemy;
        int countdownAfterFill = 0;
        bool hasEarnStation = false;
    };
    std::vector<Visit> WalkIsland(int _maxRooms) {
        std::vector<Visit> visits{{RoomName(*dragger->CurrentRoom), EnemyName(*dragger->CurrentRoom)}};
        for (int i = 0; i < _maxRooms && SceneAskedFor().empty(); ++i) {
            DefeatEnemies();
            EXPECT_TRUE(Walk()) << "move " << i + 1 << " was refused";
            EXPECT_LE(LiveRoomsUnderGenerator(), 3u) << "more than three main-path rooms after move " << i + 1;
            const RoomNode& room = *dragger->CurrentRoom;
            visits.push_back({RoomName(room), EnemyName(room), generator->RoomsTillNextEnemySpawn(),
                              room.Handle && room.Handle->transform().Find("EarnStation") != nullptr});
            StepSeconds(0.6);
        }
        return visits;
    }
};

TEST_F(BWorldMapGenerator, StartRoomIsEmptyAndTheFirstRoomAfterItHoldsAnEnemy) {
    OpenScene();
    EXPECT_EQ(RoomName(*dragger->CurrentRoom), "Start");
    EXPECT_TRUE(dragger->CurrentRoom->Enemies.empty());
    EXPECT_EQ(LiveRoomsUnderGenerator(), 2u);
    ASSERT_TRUE(Walk());
    EXPECT_EQ(EnemyName(*dragger->CurrentRoom), "Scuba");
    // The enemy stands AgentOffset right of the room's centre.
    const auto& enemy = dragger->CurrentRoom->Enemies.front();
    EXPECT_FLOAT_EQ(enemy->transform().GetPosition().x,
                    dragger->CurrentRoom->Center().x + game::BWorldMapGenerator::AgentOffset());
}

TEST_F(BWorldMapGenerator, CountdownIsTheNumberOfEmptyRoomsBeforeTheNextEnemy) {
    // Several islands with several seeds: every gap between two enemy rooms is the countdown drawn
    // in the first of them, and a drawn 0 puts two enemy rooms in a row.
    bool sawBackToBack = false;
    for (std::uint64_t islandSeed : {3u, 11u, 29u}) {
        SCOPED_TRACE(islandSeed);
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        seed = islandSeed;
        SetUp();
        OpenScene();
        const std::vector<Visit> visits = WalkIsland(30);
        const int lastRegular = static_cast<int>(visits.size()) - 2;  // the end room is the last visit
        for (int i = 1; i <= lastRegular; ++i) {
            if (visits[i].enemy.empty()) continue;
            const int gap = visits[i].countdownAfterFill;
            if (i + gap + 1 > lastRegular) break;
            for (int k = 1; k <= gap; ++k) EXPECT_EQ(visits[i + k].enemy, "") << "room " << i + k;
            EXPECT_NE(visits[i + gap + 1].enemy, "") << "room " << i + gap + 1;
            sawBackToBack = sawBackToBack || gap == 0;
        }
    }
    EXPECT_TRUE(sawBackToBack);
}

TEST_F(BWorldMapGenerator, IslandEndsOnItsThresholdAndReloadsGameplayInTheOtherEnvironment) {
    struct Case {
        int powerLevel;
        bool expectViduri;
    };
    for (const Case& c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.powerLevel);
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        SetUp();
        PlayerManager::SetPowerLevel(c.powerLevel);
        OpenScene();
        const int threshold = EnvironmentManager::RoomsTillSwitch();
        const std::vector<Visit> visits = WalkIsland(40);

        ASSERT_EQ(static_cast<int>(visits.size()), threshold + 1) << "the island ends on room " << threshold;
        const Visit& end = visits.back();
        EXPECT_EQ(end.room, "End");
        EXPECT_EQ(end.enemy, "");
        EXPECT_EQ(visits[threshold - 1].enemy == "Viduri", c.expectViduri);
        for (int i = 0; i < threshold - 1; ++i) EXPECT_NE(visits[i].enemy, "Viduri") << "room " << i;
        EXPECT_EQ(PlayerManager::CurrentScore(), static_cast<std::uint32_t>(threshold));
        EXPECT_EQ(game::BattleManager::CurrentGameState(), GameState::ObjectiveEvent);
        EXPECT_TRUE(game::BGameplayInit::IsPersistingScore());
        EXPECT_EQ(SceneAskedFor(), "Gameplay");

        // The reloaded scene's start picks the other environment and restarts the progress.
        EnvironmentManager::SetEnvironmentBasedOnProgress(PlayerManager::GlobalProgress(),
                                                          [] { PlayerManager::ResetGlobalProgress(); });
        EXPECT_EQ(EnvironmentManager::CurrentEnvironment, EnvironmentManager::EnvironmentType::Exterior);
        EXPECT_EQ(PlayerManager::GlobalProgress(), 0u);
    }
}

TEST_F(BWorldMapGenerator, EarnStationStandsInTheTenthEligibleRoomWithoutAnEnemyWhenOnline) {
    OpenScene();
    const std::vector<Visit> visits = WalkIsland(40);
    int expected = 10;
    while (expected < static_cast<int>(visits.size()) && !visits[expected].enemy.empty()) ++expected;
    ASSERT_LT(expected, static_cast<int>(visits.size()) - 1) << "the seed gives no station room on this island";
    for (int i = 0; i < static_cast<int>(visits.size()); ++i)
        EXPECT_EQ(visits[i].hasEarnStation, i == expected) << "room " << i;
}

TEST_F(BWorldMapGenerator, OfflinePlayShowsNoStationsButStillGoldAndEnemies) {
    SetOnline(false);
    game::BDebugOverlay::debugForceStation = game::StationType::Earn;
    OpenScene();
    const std::vector<Visit> visits = WalkIsland(6);
    int enemies = 0;
    for (const Visit& visit : visits) {
        EXPECT_FALSE(visit.hasEarnStation);
        enemies += visit.enemy.empty() ? 0 : 1;
    }
    EXPECT_GT(enemies, 0);
    EXPECT_EQ(world->Find("HealStation"), nullptr);
    EXPECT_EQ(game::BWorldMapGenerator::roomsTillEarnStation, 0) << "the countdown waits at 0 for a connection";
    EXPECT_FALSE(Coins().empty());
}

TEST_F(BWorldMapGenerator, GoldLeftBehindIsRemovedOnceTheNextRoomIsEntered) {
    OpenScene();
    std::vector<engine::Ref<engine::GameObject>> inRoom;
    for (int i = 0; i < 8 && inRoom.empty(); ++i) {
        DefeatEnemies();
        const std::vector<engine::Ref<engine::GameObject>> before = Coins();
        ASSERT_TRUE(Walk());
        for (const engine::Ref<engine::GameObject>& coin : Coins())
            if (std::find(before.begin(), before.end(), coin.Get()) == before.end()) inRoom.push_back(coin);
    }
    ASSERT_FALSE(inRoom.empty());
    for (const auto& coin : inRoom) {
        ASSERT_TRUE(coin);
        const engine::Vec2 offset = coin->transform().GetPosition() - dragger->CurrentRoom->Center();
        EXPECT_LE(std::abs(offset.x), 0.11f * 2048.0f);
        EXPECT_LE(offset.y, 0.16f * 1152.0f - 380.0f);
        EXPECT_GE(offset.y, -380.0f - 0.16f * 1152.0f);
    }
    DefeatEnemies();
    ASSERT_TRUE(Walk());
    const std::vector<engine::Ref<engine::GameObject>> lying = Coins();
    for (const auto& coin : inRoom)
        EXPECT_TRUE(!coin || !coin->ActiveInHierarchy() || std::find(lying.begin(), lying.end(), coin.Get()) == lying.end())
            << "a coin of the room left behind is still there";
}

TEST_F(BWorldMapGenerator, TutorialStartsWithItsOwnRoomAndEnemyAndNeverCountsProgress) {
    game::BTutorialManager::InTutorial = true;
    world->CreateObject("Tutorial")->AddComponent<game::BTutorialManager>();
    engine::Templates::Register("Test/TutorialStart", [](engine::World& _w) { return _w.CreateObject("TutorialStart"); });
    engine::Templates::Register("Test/Enemies/Tutorial", [](engine::World& _w) {
        return &battle_doubles::SpawnCombatant(_w, false, "TutorialEnemy")->gameObject();
    });
    engine::GameObject* map = world->CreateObject("World Map");
    generator = map->AddComponent<game::BWorldMapGenerator>();
    generator->tutorialStartRoom = "Test/TutorialStart";
    generator->tutorialEnemy = "Test/Enemies/Tutorial";
    dragger = map->AddComponent<game::BWorldMapDragger>();
    StepSeconds(3.0);

    std::vector<std::string> enemies;
    for (int i = 0; i < 5; ++i) {
        DefeatEnemies();
        ASSERT_TRUE(Walk());
        enemies.push_back(EnemyName(*dragger->CurrentRoom));
    }
    EXPECT_EQ(enemies, (std::vector<std::string>{"", "TutorialEnemy", "", "TutorialEnemy", ""}));
    EXPECT_EQ(PlayerManager::GlobalProgress(), 0u);
    EXPECT_TRUE(Coins().empty());
}

TEST_F(BWorldMapGenerator, BillboardRoomOnlyWhileTheSponsorshipIsActive) {
    struct Case {
        bool active;
        bool expectBillboard;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.active);
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        SetUp();
        const bool active = c.active;
        if (active) game::BSponsorshipManager::ImageMapping = {{"billboard", std::make_shared<engine::Image>(4, 2)}};
        // Islands long enough to walk the 10..40 rooms of the billboard countdown.
        game::BDebugOverlay::ScoreModifier = 0;
        OpenScene();
        bool sawBillboard = false;
        for (int i = 0; i < 42; ++i) {
            DefeatEnemies();
            ASSERT_TRUE(Walk());
            sawBillboard = sawBillboard || RoomName(*dragger->CurrentRoom) == "Billboard";
        }
        EXPECT_EQ(sawBillboard, c.expectBillboard);
    }
}

}  // namespace
