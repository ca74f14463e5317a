#include <gtest/gtest.h>

#include "game/mods/BShieldMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

using game::BShieldMod;

class BShieldModTest : public ModFixture {
protected:
    // The enemy winds up an attack of one second, to _percent of the way.
    void WindUp(float _percent) const {
        enemy->sendTelegraphUpdate(0.0f, 1.0f);
        enemy->sendTelegraphUpdate(_percent, 1.0f);
    }
};

TEST_F(BShieldModTest, LateInAWindUpTheShieldRollsOnceAndBlocksTheHit) {
    // The chance is 0.05 at the first level and 0.15 at the last; a draw of 0.1 shields only the
    // last. A perfect block is the top level's perk (r < 0.3): no stamina is lost at all.
    struct Case {
        const char* name;
        int level;
        DrawIn chance, perfect;
        bool defends, perfectBlock;
    };
    const Case cases[] = {
        {"first level", 0, {0.09f, 0.11f}, Any, false, false},
        {"last level", 4, {0.09f, 0.11f}, Any, true, false},
        {"top level, perfect", 5, {0.0f, 0.15f}, {0.0f, 0.29f}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Shield}, c.level);
        const float health = heroine->Health(), stamina = heroine->Stamina;
        SeedSoNextDrawsFall({c.chance, c.perfect});
        WindUp(0.8f);
        EXPECT_EQ(BShieldMod::IsDefending, c.defends);
        EXPECT_EQ(BShieldMod::IsPerfect, c.perfectBlock);
        HitHeroine(4.0f);
        if (c.defends) {
            EXPECT_FLOAT_EQ(heroine->Health(), health) << "the hit met the shield";
            if (c.perfectBlock) EXPECT_FLOAT_EQ(heroine->Stamina, stamina);
            else EXPECT_LT(heroine->Stamina, stamina);
        } else {
            EXPECT_FLOAT_EQ(heroine->Health(), health - 4.0f);
        }
        // The shield comes down half a second after the hit was due.
        StepGameSeconds(0.2);
        StepSeconds(0.9);
        EXPECT_FALSE(BShieldMod::IsDefending);
        EXPECT_FALSE(BShieldMod::IsPerfect);
    }
}

TEST_F(BShieldModTest, EachWindUpGetsOneRollAndOnlyLateInIt) {
    Build({ModType::Shield}, 4);
    BShieldMod* shield = Worn<BShieldMod>();
    SeedSoNextDrawsFall({{0.0f, 0.1f}});
    enemy->sendTelegraphUpdate(0.0f, 1.0f);
    enemy->sendTelegraphUpdate(0.7f, 1.0f);
    EXPECT_FALSE(shield->AttemptedDuringCurrentTelegraph()) << "too early to roll";
    enemy->sendTelegraphUpdate(0.75f, 1.0f);
    EXPECT_TRUE(shield->AttemptedDuringCurrentTelegraph());
    EXPECT_TRUE(BShieldMod::IsDefending);
    // A new wind-up drops the shield and allows a new roll.
    enemy->sendTelegraphUpdate(0.0f, 1.0f);
    EXPECT_FALSE(BShieldMod::IsDefending);
    EXPECT_FALSE(shield->AttemptedDuringCurrentTelegraph());
}

TEST_F(BShieldModTest, AShieldThatGoesWithItsHeroineLeavesNoDefenceBehind) {
    Build({ModType::Shield}, 4);
    SeedSoNextDrawsFall({{0.0f, 0.1f}});
    WindUp(0.8f);
    ASSERT_TRUE(BShieldMod::IsDefending);
    world->Destroy(&heroine->gameObject());
    StepFrames(1);
    EXPECT_FALSE(BShieldMod::IsDefending);
}

}  // namespace
}  // namespace mod_tests
