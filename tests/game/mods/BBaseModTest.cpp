#include <gtest/gtest.h>

#include <vector>

#include "game/mods/BBaseMod.h"
#include "game/mods/BHealMod.h"
#include "game/mods/BSlowDrainMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

using game::BattleManager;
using game::GameState;

class BBaseModTest : public ModFixture {};

TEST_F(BBaseModTest, ModsReadTheirLevelAndFollowTheirBattle) {
    // Limbo and SuperAttack (a hand-over, a revive offer) leave the battle on; any other state
    // ends it.
    struct Step {
        GameState state;
        bool inBattle;
    };
    const Step steps[] = {{GameState::Limbo, true},      {GameState::SuperAttack, true}, {GameState::Battle, true},
                          {GameState::PostBattle, false}, {GameState::Limbo, false},      {GameState::Navigation, false},
                          {GameState::Battle, true}};
    Build({ModType::Heal, ModType::Drain}, 3);
    game::BHealMod* heal = Worn<game::BHealMod>();
    game::BSlowDrainMod* drain = Worn<game::BSlowDrainMod>();
    ASSERT_TRUE(heal && drain);
    EXPECT_EQ(heal->UpgradeCount(), 3);
    EXPECT_EQ(drain->UpgradeCount(), 3);
    EXPECT_TRUE(heal->InBattle());
    EXPECT_TRUE(heal->IsEnabled());
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.state));
        BattleManager::SetCurrentGameState(step.state);
        EXPECT_EQ(heal->InBattle(), step.inBattle);
        EXPECT_EQ(drain->InBattle(), step.inBattle);
        // Only the battle-only mod switches off between battles.
        EXPECT_EQ(heal->IsEnabled(), step.inBattle);
        EXPECT_TRUE(drain->IsEnabled());
    }
}

TEST_F(BBaseModTest, AHandOverDoesNotRestartATimedModsLoop) {
    // The heal comes every 3 s of battle. 2 s in, half a second of Limbo (a hand-over) and the
    // battle's return neither reset nor restart the loop: the first heal still lands at 3 s. A
    // PostBattle stops it.
    Build({ModType::Heal}, 0);
    heroine->SetHealth(10.0f);
    StepGameSeconds(2.0);
    BattleManager::SetCurrentGameState(GameState::Limbo);
    StepGameSeconds(0.5);
    BattleManager::SetCurrentGameState(GameState::Battle);
    StepGameSeconds(0.4);
    EXPECT_FLOAT_EQ(heroine->Health(), 10.0f);
    StepGameSeconds(0.2);
    EXPECT_FLOAT_EQ(heroine->Health(), 10.1f) << "the loop ran on through Limbo";
    BattleManager::SetCurrentGameState(GameState::PostBattle);
    StepGameSeconds(6.0);
    EXPECT_FLOAT_EQ(heroine->Health(), 10.1f);
}

TEST_F(BBaseModTest, AModPutOnDuringABattleJoinsIt) {
    // As when the charge lesson, given mid-battle, holds the mods back until it is over.
    Build({}, 0);
    game::PlayerManager::UnlockMod(ModType::Heal);
    game::BBaseMod* heal = game::BBaseMod::Attach(heroine->gameObject(), ModType::Heal);
    StepFrames(1);
    EXPECT_TRUE(heal->InBattle());
    EXPECT_TRUE(heal->IsEnabled());
    heroine->SetHealth(10.0f);
    StepGameSeconds(3.05);
    EXPECT_FLOAT_EQ(heroine->Health(), 10.1f);
}

TEST_F(BBaseModTest, AttachPutsOneComponentPerModAndNothingForIdleEarnings) {
    FreshWorld();
    engine::GameObject* agent = world->CreateObject("Agent");
    for (const ModType mod : game::Utilities::GetValues<ModType>()) {
        SCOPED_TRACE(static_cast<int>(mod));
        game::BBaseMod* attached = game::BBaseMod::Attach(*agent, mod);
        if (mod == ModType::IdleEarn) {
            EXPECT_EQ(attached, nullptr);
            continue;
        }
        ASSERT_NE(attached, nullptr);
        EXPECT_EQ(attached->Type(), mod);
        EXPECT_EQ(attached->OnlyActiveDuringBattle(), mod != ModType::Drain);
    }
    EXPECT_EQ(agent->GetComponents<game::BBaseMod>().size(), 9u);
}

}  // namespace
}  // namespace mod_tests
