#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/difficulty/DifficultyContent.h"
#include "engine/core/Event.h"
#include "game/battle/BBruteAgent.h"
#include "game/battle/BSpinnerAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesEnemies.h"
#include "game/core/DifficultyTables.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

// Each session registers the authored content again, so the tables a test installs go with it.
using DifficultySceneTest = testing_support::GameplaySession;

// The kind of the enemy in battle, as the weight sets name it.
std::string KindOf(const game::BAgent* _enemy) {
    if (dynamic_cast<const game::BSpinnerAgent*>(_enemy)) return "Spinner";
    if (dynamic_cast<const game::BBruteAgent*>(_enemy)) return "Scuba";
    return "other";
}

TEST_F(DifficultySceneTest, DefeatsRaiseBothPositionsAndTheSetInForcePicksTheNextKinds) {
    // Spinners only, then brutes only; the run starts one defeat before the second set.
    game::DifficultyTables tables = content::BuildDifficultyTables();
    tables.difficultyWeights = {game::EnemyWeight{.spinnerWeight = 1.0f}, game::EnemyWeight{.scubaWeight = 1.0f}};
    ASSERT_TRUE(game::DifficultyTables::Install(tables));
    app::SkipTutorialInSave();
    game::PlayerManager::SetDifficultyWeightIndex(0.9f);
    game::SaveLoadManager::Save();

    struct Fight {
        std::string kind;
        float maxHealth;
    };
    std::vector<Fight> fights;
    std::vector<float> curveAfterDefeat, indexAfterDefeat;
    engine::ScopedConnection battles(game::BattleManager::HandleStateSwitch, [&](game::GameState _state) {
        if (_state != game::GameState::Battle || !game::EnemyLeadAgent()) return;
        if (fights.empty() || fights.size() == curveAfterDefeat.size())
            fights.push_back({KindOf(game::EnemyLeadAgent()), game::EnemyLeadAgent()->MaxHealth()});
    });
    // Read once the defeat has been counted (the battle's end follows in the same call).
    engine::ScopedConnection ended(game::BattleManager::HandleStateSwitch, [&](game::GameState _state) {
        if (_state != game::GameState::PostBattle || curveAfterDefeat.size() >= fights.size()) return;
        curveAfterDefeat.push_back(game::PlayerManager::DifficultyCurveValue());
        indexAfterDefeat.push_back(game::PlayerManager::DifficultyWeightIndex());
    });

    Play(1.0);
    for (int frame = 0; frame < 150 * 60 && curveAfterDefeat.size() < 2; ++frame) StepFrame();

    ASSERT_EQ(curveAfterDefeat.size(), 2u) << "the bot did not win two battles";
    ASSERT_NE(game::BDifficultyManager::Instance(), nullptr) << "the gameplay scene has no difficulty manager";
    EXPECT_FLOAT_EQ(curveAfterDefeat[0], 0.01f);
    EXPECT_FLOAT_EQ(curveAfterDefeat[1], 0.02f);
    EXPECT_FLOAT_EQ(indexAfterDefeat[0], 1.0f);
    EXPECT_FLOAT_EQ(indexAfterDefeat[1], 1.0f) << "the position stays on the last set";
    ASSERT_GE(fights.size(), 2u);
    EXPECT_EQ(fights[0].kind, "Spinner");
    EXPECT_EQ(fights[1].kind, "Scuba");
    // The run's first enemies come with half the health the curve alone gives (here, at its start).
    const float fullSpinner = game::BattleManager::CalculateHealth(game::DesignValues::Spinner::Stats.Health, 0.0f);
    EXPECT_FLOAT_EQ(fights[0].maxHealth, 0.5f * fullSpinner);
}

}  // namespace
