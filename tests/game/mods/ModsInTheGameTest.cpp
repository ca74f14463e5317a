#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/core/BattleManager.h"
#include "game/mods/BARTimerHUD.h"
#include "game/mods/BBaseFriendlyMonster.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/mods/BPoisonEffect.h"
#include "game/mods/BPoisonMod.h"
#include "game/mods/BSapMod.h"
#include "game/mods/BSlowDrainMod.h"
#include "src/AppBoot.h"
#include "tests/game/mods/ModFixture.h"
#include "tests/support/GameplaySession.h"

namespace mod_tests {
namespace {

TEST_F(ModFixture, TwoModsInTheTwoSlotsActTogether) {
    // Poison in slot 1, sap in slot 2: every poison tick changes the enemy's health, so the sap
    // drains 0.4 of it from the enemy's stamina as well.
    Build({ModType::Poison, ModType::Sap}, 4);
    ASSERT_TRUE(Worn<game::BPoisonMod>() && Worn<game::BSapMod>());
    SeedSoNextDrawsFall({{0.0f, 0.1f}});
    HitEnemy(1.0f);
    ASSERT_TRUE(enemy->gameObject().GetComponent<game::BPoisonEffect>());
    const float stamina = 30.0f - 0.4f * 1.0f;
    EXPECT_NEAR(enemy->Stamina, stamina, 1e-4f);
    StepGameSeconds(1.05);
    EXPECT_NEAR(enemy->Health(), 30.0f - 1.0f - 1.5f, 1e-4f);
    EXPECT_NEAR(enemy->Stamina, stamina - 0.4f * 1.5f, 1e-4f);
}

// The whole game, as `skerry --headless --bot --skip-tutorial --mods Poison,Drain` plays it.
class ModsInTheGame : public testing_support::GameplaySession {
protected:
    static std::vector<game::BBaseFriendlyMonster*> Monsters() {
        return engine::World::Current().FindObjectsOfType<game::BBaseFriendlyMonster>(true);
    }
    static int ShownMonsters() {
        int shown = 0;
        for (const game::BBaseFriendlyMonster* monster : Monsters()) shown += monster->gameObject().ActiveInHierarchy();
        return shown;
    }
    bool StepUntil(const std::function<bool()>& _done, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
        }
        return _done();
    }
};

TEST_F(ModsInTheGame, TheHeroineWearsHerModsAndTheMonstersFightBesideHer) {
    app::SkipTutorialInSave();
    const game::ModType mods[] = {game::ModType::Poison, game::ModType::Drain};
    app::EquipModsInSave(mods);
    engine::Random::Seed(3);
    ASSERT_TRUE(StartGameplay());
    EXPECT_NE(game::BARTimerHUD::Instance(), nullptr);
    EXPECT_NE(engine::World::Current().FindObjectOfType<game::BIdleEarnMod>(), nullptr);
    EXPECT_EQ(Monsters().size(), 5u);

    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 60.0)) << "the bot finds a battle";
    const auto* heroine = dynamic_cast<game::BPlayerAgent*>(game::BattleManager::PlayerPartyLead());
    ASSERT_NE(heroine, nullptr);
    EXPECT_NE(heroine->gameObject().GetComponent<game::BPoisonMod>(), nullptr);
    EXPECT_NE(heroine->gameObject().GetComponent<game::BSlowDrainMod>(), nullptr);
    EXPECT_FLOAT_EQ(game::BSlowDrainMod::DrainModifier, 0.9f);
    EXPECT_EQ(ShownMonsters(), 5) << "the monsters come out for the battle";

    // Sooner or later one of the bot's hits poisons an enemy.
    const auto poisoned = [] { return engine::World::Current().FindObjectOfType<game::BPoisonEffect>() != nullptr; };
    EXPECT_TRUE(StepUntil(poisoned, 90.0));

    // The seeded bot wins the battle it is in; the monsters go back into hiding after it.
    ASSERT_TRUE(StepUntil([] { return !game::BattleManager::InBattle(); }, 60.0));
    EXPECT_EQ(game::BattleManager::CurrentGameState(), game::GameState::PostBattle);
    Step(1.5);
    EXPECT_EQ(ShownMonsters(), 0);
    EXPECT_GE(bot->Tally().enemiesDefeated, 1);
}

}  // namespace
}  // namespace mod_tests
