/*
 * Follows poison from the roll on a hit, through its ticks, to its removal. A poisoning is a
 * component on the enemy, so the tests count those components to see whether it started, stacked
 * or ended, and read the enemy's health to see what each tick took. Expected values always include
 * the damage of the hits that carried the rolls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletalAnimation.h"
#include "game/mods/BPoisonEffect.h"
#include "game/mods/BPoisonMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

constexpr float MaxHealth = 30.0f;
// Poison rolls r ≤ 0.1.
constexpr DrawIn Poisons{0.0f, 0.1f};
// Starts a little above the 0.1 limit, clear of the boundary draw that still poisons.
constexpr DrawIn Spares{0.11f, 1.0f};

class BPoisonModTest : public ModFixture {
protected:
    // A hit of 1 whose poison roll lands as _roll (and, at the top level, the lasting roll as _lasting).
    void HitWithRolls(DrawIn _roll, DrawIn _lasting = Any) {
        SeedSoNextDrawsFall({_roll, _lasting});
        HitEnemy(1.0f);
    }
    int Effects() const { return static_cast<int>(enemy->gameObject().GetComponents<game::BPoisonEffect>().size()); }
};

TEST_F(BPoisonModTest, PoisonTicksEverySecondForFiveSecondsAtTheLevelsDamage) {
    const struct {
        int level;
        float tick;
    } cases[] = {{0, 0.5f}, {4, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Build({ModType::Poison}, c.level);
        HitWithRolls(Poisons);
        ASSERT_EQ(Effects(), 1);
        EXPECT_EQ(enemy->Skeleton()->tint, game::BPoisonEffect::PoisonTint);
        const float afterHit = MaxHealth - 1.0f;
        // Stopping 0.05 s short of the first tick sets the rhythm of the loop below: its checks
        // fall at 1.95 s, 2.95 s and so on to 5.95 s, each well clear of a tick. At level 4 the
        // third check expects 29 - 4.5 = 24.5.
        StepGameSeconds(0.95);
        EXPECT_FLOAT_EQ(enemy->Health(), afterHit) << "the first tick comes a second after the poisoning";
        for (int tick = 1; tick <= 5; ++tick) {
            StepGameSeconds(1.0);
            EXPECT_NEAR(enemy->Health(), afterHit - c.tick * static_cast<float>(tick), 1e-4f) << "tick " << tick;
        }
        // Time enough for a sixth tick to show if the poison had not ended after the fifth.
        StepGameSeconds(3.0);
        EXPECT_NEAR(enemy->Health(), afterHit - c.tick * 5.0f, 1e-4f) << "five ticks in all";
        EXPECT_EQ(Effects(), 0);
        EXPECT_EQ(enemy->Skeleton()->tint, engine::Color::White());
    }
}

TEST_F(BPoisonModTest, AnEnemyIsPoisonedOnceAtATime) {
    Build({ModType::Poison}, 4);
    HitWithRolls(Spares);
    EXPECT_EQ(Effects(), 0) << "the roll failed";
    HitWithRolls(Poisons);
    ASSERT_EQ(Effects(), 1);
    // Further hits do not stack a second poison, whatever they would roll.
    for (int i = 0; i < 3; ++i) HitWithRolls(Poisons);
    EXPECT_EQ(Effects(), 1);
    StepGameSeconds(1.05);
    // Five hits of 1 have landed by now, the spared one included, so 30 - 5 - 1.5 leaves 23.5. A
    // second poison would have taken another 1.5.
    EXPECT_NEAR(enemy->Health(), MaxHealth - 5.0f - 1.5f, 1e-4f) << "one tick of one poison";
}

TEST_F(BPoisonModTest, TopLevelPoisonMayLastUntilTheBattleEnds) {
    Build({ModType::Poison}, 5);
    HitWithRolls(Poisons, {0.0f, 0.3f});
    ASSERT_EQ(Effects(), 1);
    EXPECT_TRUE(enemy->gameObject().GetComponent<game::BPoisonEffect>()->IsLasting());
    // Twice the usual five seconds: ten ticks of 1.5 take 15, which with the hit of 1 leaves 14 of
    // the 30.
    StepGameSeconds(10.05);
    EXPECT_NEAR(enemy->Health(), MaxHealth - 1.0f - 15.0f, 1e-3f) << "ten ticks and still going";
    EXPECT_EQ(Effects(), 1);
    game::BattleManager::SetCurrentGameState(game::GameState::PostBattle);
    // The change of state alone does not remove the effect; the eleventh tick does, and it takes
    // no health, so 14 remains.
    StepGameSeconds(1.05);
    EXPECT_EQ(Effects(), 0) << "a tick that finds no battle takes the poison off";
    EXPECT_NEAR(enemy->Health(), MaxHealth - 16.0f, 1e-3f);
}

}  // namespace
}  // namespace mod_tests
