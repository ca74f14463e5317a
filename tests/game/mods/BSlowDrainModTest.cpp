/*
 * Checks the static factor by which the mod slows the run timer, and the pickup that the end of a
 * battle may leave at the top level. Because the factor is shared and not held by the heroine, the
 * tests also check that it returns to 1 when she is destroyed.
 */
#include <gtest/gtest.h>

#include "game/mods/BSlowDrainMod.h"
#include "game/world/BHeartShardPickup.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

using game::BSlowDrainMod;

class BSlowDrainModTest : public ModFixture {};

TEST_F(BSlowDrainModTest, TheRunTimerSlowsWhileTheHeroineWearsIt) {
    const struct {
        int level;
        float factor;
    } cases[] = {{0, 0.9f}, {4, 0.5f}, {5, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Build({ModType::Drain}, c.level);
        EXPECT_FLOAT_EQ(BSlowDrainMod::DrainModifier, c.factor);
        // Between battles too.
        game::BattleManager::SetCurrentGameState(game::GameState::Navigation);
        EXPECT_FLOAT_EQ(BSlowDrainMod::DrainModifier, c.factor);
        world->Destroy(&heroine->gameObject());
        // The factor is read after a frame, once the destruction has taken the mod along with the
        // heroine.
        StepFrames(1);
        EXPECT_FLOAT_EQ(BSlowDrainMod::DrainModifier, 1.0f);
    }
}

TEST_F(BSlowDrainModTest, AtTheTopLevelABattlesEndMayTossOutATimePickup) {
    // The roll (r < 0.2) at the end of a battle, then the two draws of where the pickup lands.
    const struct {
        const char* name;
        int level;
        DrawIn roll;
        int pickups;
    } cases[] = {
        {"last level", 4, {0.0f, 0.1f}, 0},
        {"top level, no luck", 5, {0.21f, 1.0f}, 0},
        {"top level", 5, {0.0f, 0.19f}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Drain}, c.level);
        // The last-level case seeds a draw that would win at the top level, so its zero pickups
        // show that the level decides and not the roll.
        SeedSoNextDrawsFall({c.roll, Any, Any});
        game::BattleManager::SetCurrentGameState(game::GameState::PostBattle);
        StepFrames(1);
        EXPECT_EQ(Count<game::BHeartShardPickup>(), c.pickups);
    }
}

}  // namespace
}  // namespace mod_tests
