#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/world/BWorldMapGenerator.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

using game::Alien;
using game::GameState;
using game::PlayerManager;
using Init = game::BGameplayInit;

namespace {

// The gameplay scene starting over a saved run that is under way.
class BGameplayInit : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        store.reset();
        store = std::make_unique<testing_support::SaveCountingStore>();
        // A run that is under way: some score, a fallen heroine, progress on the map; the save
        // holds 50 gold, the live progress has spent some since.
        PlayerManager::UnlockGirl(Alien::Cinderjack);
        PlayerManager::SetActiveGirl(Alien::Cinderjack);
        PlayerManager::IncrementGear(50);
        game::SaveLoadManager::Save();
        PlayerManager::DecrementGear(20);
        for (int room = 0; room < 7; ++room) PlayerManager::IncrementProgress(false);
        PlayerManager::SetCurrentScore(12);
        PlayerManager::EnemiesDefeatedInRun = 4;
        PlayerManager::CinderjackHealth = 0.0f;
        Init::EasyEnemies = -2;
        game::BWorldMapGenerator::roomsTillHealStation = -7;
        game::BattleManager::StartNavigation();
        game::BattleManager::SetCurrentGameState(GameState::GameOver);
    }

    Init* CreateInit() { return world->CreateObject("GameplayInit")->AddComponent<Init>(); }

    std::unique_ptr<testing_support::SaveCountingStore> store;
};

TEST_F(BGameplayInit, NewRunStartsFreshWhileAReloadInsideTheRunCarriesItOn) {
    struct Case {
        const char* name;
        bool persistScore;
        std::uint32_t gold;
        std::uint32_t score;
        int enemiesInRun;
        bool healed;
        int easyEnemies;
        bool healCountdownReset;
        bool timerResumes;
    };
    const Case cases[] = {
        {"new run", false, 50, 0, 0, true, 3, true, false},
        {"next island of the same run", true, 30, 12, 4, false, -2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.persistScore) Init::PersistScore();

        CreateInit();
        EXPECT_EQ(game::BattleManager::CurrentGameState(), GameState::Navigation);
        EXPECT_EQ(PlayerManager::GoldCount(), c.gold) << "a new run starts from the save";
        EXPECT_EQ(PlayerManager::CurrentScore(), c.score);
        EXPECT_EQ(PlayerManager::EnemiesDefeatedInRun, c.enemiesInRun);
        EXPECT_EQ(PlayerManager::CinderjackHealth > 0.0f, c.healed);
        EXPECT_EQ(game::BWorldMapGenerator::roomsTillHealStation != -7, c.healCountdownReset);
        EXPECT_EQ(Init::EasyEnemies, c.easyEnemies);
        EXPECT_FALSE(game::BTimerHUD::StartTimerFromFirstRoom)
            << "the run timer hears of the reload before its first frame, not on creation";

        StepFrames(1);
        EXPECT_EQ(game::BTimerHUD::StartTimerFromFirstRoom, c.timerResumes);
        EXPECT_FALSE(Init::IsPersistingScore());
        EXPECT_EQ(PlayerManager::GlobalProgress(), 0u) << "every scene start begins the global progress anew";
        EXPECT_NE(game::BattleManager::CurrentGameState(), GameState::CharacterSwap) << "a heroine is already unlocked";
        world->Destroy(world->Find("GameplayInit"));
        StepFrames(1);
    }
}

TEST_F(BGameplayInit, FirstLaunchOpensTheStartingHeroinePickerAfterTheFirstFrame) {
    PlayerManager::ReplaceInstance(PlayerManager{});
    game::SaveLoadManager::Save();
    world->CreateObject("Heroine Select")->AddComponent<game::BGirlSelectOverlay>();
    CreateInit();
    game::BGirlSelectOverlay* picker = game::BGirlSelectOverlay::Instance();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->gameObject().ActiveSelf());
    StepFrames(1);
    EXPECT_EQ(game::BattleManager::CurrentGameState(), GameState::CharacterSwap);
    EXPECT_TRUE(picker->IsFirstTime());
    EXPECT_TRUE(picker->CallerWillCallSetActiveGirl);
    EXPECT_TRUE(picker->CallerWillCloseOverlay);
    StepFrames(1);
    EXPECT_TRUE(picker->gameObject().ActiveSelf()) << "the first-time picker shows one frame after it is asked for";
}

TEST_F(BGameplayInit, LeavingTheSceneCountsTheRoundThenSaves) {
    Init* init = CreateInit();
    StepFrames(1);
    const int saves = store->saves;
    world->Destroy(&init->gameObject());
    StepFrames(1);
    EXPECT_EQ(store->saves, saves + 1);
    PlayerManager::ReplaceInstance(PlayerManager{});
    game::SaveLoadManager::Load();
    EXPECT_EQ(PlayerManager::RoundsPlayed(), 1) << "the round is counted before the save";
}

}  // namespace
