/*
 * Checks the slow that a hit may put on the enemy: its strength, its length and the ways it ends.
 * The mod publishes the slow as a static speed factor, which the enemy multiplies into its own
 * time modifier, so both are checked. A factor left behind would slow later enemies too, hence the
 * tests for its return to 1.
 */
#include <gtest/gtest.h>

#include "game/mods/BSlowMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

using game::BSlowMod;

class BSlowModTest : public ModFixture {};

TEST_F(BSlowModTest, SomeHitsSlowTheEnemyForTheLevelsDuration) {
    struct Case {
        const char* name;
        int level;
        // The slow roll (r < 0.15 slows), then the top level's stop roll (r < 0.2 stops).
        DrawIn roll, stop;
        float factor;
        double seconds;
    };
    const Case cases[] = {
        {"no slow", 4, {0.15f, 1.0f}, Any, 1.0f, 0.0},
        {"first level", 0, {0.0f, 0.14f}, Any, 0.5f, 2.0},
        {"last level", 4, {0.0f, 0.14f}, Any, 0.5f, 4.0},
        {"top level, stop", 5, {0.0f, 0.14f}, {0.0f, 0.19f}, 0.0f, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Slow}, c.level);
        // Read before the hit, while the factor is still 1, to serve as the base for the
        // comparison below.
        const float normal = enemy->TimeModifier();
        SeedSoNextDrawsFall({c.roll, c.stop});
        HitEnemy(1.0f);
        EXPECT_FLOAT_EQ(BSlowMod::SpeedModifier, c.factor);
        EXPECT_FLOAT_EQ(enemy->TimeModifier(), normal * c.factor);
        // Without a slow there is no duration to measure.
        if (c.seconds == 0.0) continue;
        // A hit meanwhile does not roll again.
        SeedSoNextDrawsFall({{0.16f, 1.0f}});
        HitEnemy(1.0f);
        EXPECT_FLOAT_EQ(BSlowMod::SpeedModifier, c.factor);
        // The two steps bracket the end of the slow: at the first level it must still hold at 1.9
        // s and be gone at 2.1 s.
        StepGameSeconds(c.seconds - 0.1);
        EXPECT_FLOAT_EQ(BSlowMod::SpeedModifier, c.factor);
        StepGameSeconds(0.2);
        EXPECT_FLOAT_EQ(BSlowMod::SpeedModifier, 1.0f);
    }
}

TEST_F(BSlowModTest, TheSlowEndsWithTheBattleAndWithTheMod) {
    // Two frames are far shorter than the four seconds of a level 4 slow, so the reset cannot come
    // from its running out. In the second round only the mod component is destroyed, while the
    // heroine and the battle go on.
    for (const bool destroyMod : {false, true}) {
        SCOPED_TRACE(destroyMod ? "mod destroyed" : "battle over");
        Build({ModType::Slow}, 4);
        SeedSoNextDrawsFall({{0.0f, 0.14f}});
        HitEnemy(1.0f);
        ASSERT_FLOAT_EQ(BSlowMod::SpeedModifier, 0.5f);
        if (destroyMod) world->Destroy(Worn<BSlowMod>());
        else game::BattleManager::SetCurrentGameState(game::GameState::PostBattle);
        StepFrames(2);
        EXPECT_FLOAT_EQ(BSlowMod::SpeedModifier, 1.0f);
    }
}

}  // namespace
}  // namespace mod_tests
