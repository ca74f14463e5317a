/*
 * Checks the periodic healing of the heroine by reading her health just before and just after the
 * three-second mark, and that the mark passes without effect once she has fallen.
 */
#include <gtest/gtest.h>

#include "game/mods/BHealMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

class BHealModTest : public ModFixture {};

TEST_F(BHealModTest, HealsEveryThreeSecondsByTheLevelsAmount) {
    struct Case {
        const char* name;
        int level;
        // The draw of the top level's perk (heal ×5 when at most 0.05), made as the heal lands.
        DrawIn perk;
        float heal;
    };
    const Case cases[] = {
        {"first level", 0, Any, 0.1f},
        {"last level", 4, Any, 0.5f},
        {"top level, no perk", 5, {0.06f, 1.0f}, 0.5f},
        {"top level, perk", 5, {0.0f, 0.05f}, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Heal}, c.level);
        heroine->SetHealth(10.0f);
        StepGameSeconds(2.95);
        EXPECT_FLOAT_EQ(heroine->Health(), 10.0f);
        // Seeded only now, 0.05 s before the heal is due, so that draws made earlier in the battle
        // cannot use up the perk's range. The next 0.1 s crosses the mark: 10 becomes 10.5 without
        // the perk and 12.5 with it.
        SeedSoNextDrawsFall({c.perk});
        StepGameSeconds(0.1);
        EXPECT_FLOAT_EQ(heroine->Health(), 10.0f + c.heal);
    }
}

TEST_F(BHealModTest, NeverHealsAFallenHeroine) {
    Build({ModType::Heal}, 4);
    heroine->SetHealth(10.0f);
    HitHeroine(10.0f);
    ASSERT_TRUE(heroine->IsDead());
    // Long enough to pass the three-second mark at which a living heroine would be healed.
    StepGameSeconds(3.5);
    EXPECT_FLOAT_EQ(heroine->Health(), 0.0f);
}

}  // namespace
}  // namespace mod_tests
