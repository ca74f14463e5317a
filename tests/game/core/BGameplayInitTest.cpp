#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "game/core/BattleHooks.h"
#include "game/core/BattleManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/PlayerManager.h"
#include "game/util/SaveHook.h"
#include "tests/support/WorldFixture.h"

using game::Alien;
using game::BattleHooks;
using game::GameState;
using game::PlayerManager;
using Init = game::BGameplayInit;

namespace {

// The gameplay scene starting with every collaborator of the start-up replaced by a recorder.
class BGameplayInit : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        BattleHooks::saveSystem.Load = [this] { ++loads; };
        BattleHooks::island = {
            .SetEnvironmentBasedOnProgress =
                [this](std::uint32_t _progress, std::function<void()> _onReset) {
                    environmentProgress.push_back(_progress);
                    _onReset();
                },
            .ResetRoomsTillHeal = [this] { ++roomsTillHealResets; },
        };
        BattleHooks::runTimer.StartTimerFromFirstRoom = [this] { ++timerResumes; };
        BattleHooks::screenFade.StartFadeToClear = [this](float _seconds, bool _showText) {
            fades.push_back(_seconds);
            EXPECT_FALSE(_showText);
        };
        BattleHooks::girlSelect.SpawnGirlSelect = [this](bool _a, bool _b, bool _c, bool _d) {
            girlSelectOpenings.push_back({_a, _b, _c, _d});
            game::BattleManager::StartCharacterSwap();
            return game::GirlSelectOverlayRef{};
        };
        game::SaveHook::Install([this] { savedRounds.push_back(PlayerManager::RoundsPlayed()); });

        // A run that is under way: some score, a fallen heroine, progress on the map.
        PlayerManager::ReplaceInstance(PlayerManager{});
        PlayerManager::UnlockGirl(Alien::Cinderjack);
        PlayerManager::SetActiveGirl(Alien::Cinderjack);
        for (int room = 0; room < 7; ++room) PlayerManager::IncrementProgress(false);
        PlayerManager::SetCurrentScore(12);
        PlayerManager::EnemiesDefeatedInRun = 4;
        PlayerManager::CinderjackHealth = 0.0f;
        Init::EasyEnemies = -2;
        game::BattleManager::StartNavigation();
        game::BattleManager::SetCurrentGameState(GameState::GameOver);
    }
    void TearDown() override {
        BattleHooks::ResetAll();
        game::SaveHook::Install({});
    }

    Init* CreateInit() { return world->CreateObject("GameplayInit")->AddComponent<Init>(); }

    int loads = 0, roomsTillHealResets = 0, timerResumes = 0;
    std::vector<std::uint32_t> environmentProgress;
    std::vector<float> fades;
    std::vector<std::vector<bool>> girlSelectOpenings;
    std::vector<std::int64_t> savedRounds;
};

TEST_F(BGameplayInit, NewRunStartsFreshWhileAReloadInsideTheRunCarriesItOn) {
    struct Case {
        const char* name;
        bool persistScore;
        int loads;
        std::uint32_t score;
        int enemiesInRun;
        bool healed;
        int easyEnemies;
        int timerResumes;
    };
    const Case cases[] = {
        {"new run", false, 1, 0, 0, true, 3, 0},
        {"next island of the same run", true, 0, 12, 4, false, -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        loads = roomsTillHealResets = timerResumes = 0;
        environmentProgress.clear();
        fades.clear();
        if (c.persistScore) Init::PersistScore();

        CreateInit();
        EXPECT_EQ(game::BattleManager::CurrentGameState(), GameState::Navigation);
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(PlayerManager::CurrentScore(), c.score);
        EXPECT_EQ(PlayerManager::EnemiesDefeatedInRun, c.enemiesInRun);
        EXPECT_EQ(PlayerManager::CinderjackHealth > 0.0f, c.healed);
        EXPECT_EQ(roomsTillHealResets, c.loads);
        EXPECT_EQ(Init::EasyEnemies, c.easyEnemies);
        EXPECT_EQ(timerResumes, 0) << "the run timer hears of the reload before its first frame, not on creation";

        StepFrames(1);
        EXPECT_EQ(timerResumes, c.timerResumes);
        EXPECT_FALSE(Init::IsPersistingScore());
        EXPECT_EQ(environmentProgress, std::vector<std::uint32_t>{7});
        EXPECT_EQ(PlayerManager::GlobalProgress(), 0u) << "every scene start begins the global progress anew";
        EXPECT_EQ(fades, std::vector<float>{0.2f});
        EXPECT_TRUE(girlSelectOpenings.empty()) << "a heroine is already unlocked";
    }
}

TEST_F(BGameplayInit, FirstLaunchOpensTheStartingHeroinePickerAfterTheFirstFrame) {
    PlayerManager::ReplaceInstance(PlayerManager{});
    CreateInit();
    EXPECT_TRUE(girlSelectOpenings.empty());
    StepFrames(1);
    EXPECT_EQ(girlSelectOpenings, (std::vector<std::vector<bool>>{{true, true, true, true}}));
    EXPECT_EQ(game::BattleManager::CurrentGameState(), GameState::CharacterSwap);
}

TEST_F(BGameplayInit, LeavingTheSceneCountsTheRoundThenSaves) {
    Init* init = CreateInit();
    StepFrames(1);
    EXPECT_TRUE(savedRounds.empty());
    world->Destroy(&init->gameObject());
    StepFrames(1);
    EXPECT_EQ(savedRounds, std::vector<std::int64_t>{1});
}

}  // namespace
