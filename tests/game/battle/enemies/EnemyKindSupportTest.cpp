/*
 * Checks that an action's weight is read from a kind's table, and that asking for an action the
 * table lacks throws.
 */
#include "game/battle/EnemyKindSupport.h"

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "game/core/DesignValuesEnemies.h"

namespace {

using game::AgentActions;
using game::enemy_kind::ActionWeight;

TEST(EnemyKindSupport, ActionWeightReadsTheTableAndAMissingActionIsNotImplemented) {
    using Tank = game::DesignValues::Tank;
    struct Case {
        AgentActions action;
        float weight;
    };
    for (const Case c : {Case{AgentActions::Attack, 4.0f}, Case{AgentActions::RageAttack, 5.0f}, Case{AgentActions::Block, 1.0f},
                         Case{AgentActions::DoNothing, 4.0f}, Case{AgentActions::RageDoNothing, 1.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        EXPECT_FLOAT_EQ(ActionWeight(Tank::Weights, c.action), c.weight);
    }
    // A missing entry must not pass for a weight of zero: Scuba's table has none for Attack2, so
    // the lookup throws.
    EXPECT_THROW(ActionWeight(game::DesignValues::Scuba::Weights, AgentActions::Attack2), engine::NotImplementedError);
}

}  // namespace
