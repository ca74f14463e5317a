/*
 * Checks the critical-hit mod at three depths: the crit roll alone, the damage filter that can
 * swap a strike's power for a kill, and a whole strike by the heroine landing on the enemy. Each
 * case builds a fresh world first and seeds the draws after it, so that the seeded ranges fall to
 * the code under test and not to the set-up.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/mods/BCritMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

class BCritModTest : public ModFixture {};

TEST_F(BCritModTest, TheCritChanceGrowsWithTheLevel) {
    // A draw of 0.05 is a crit from level 2 on (chance 0.03, 0.04, 0.05, 0.06, 0.07).
    const struct {
        int level;
        DrawIn draw;
        bool crit;
    } cases[] = {
        {0, {0.0f, 0.03f}, true}, {0, {0.031f, 0.05f}, false}, {4, {0.031f, 0.07f}, true}, {4, {0.071f, 1.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", draw in " << c.draw.min << ".." << c.draw.max);
        Build({ModType::Crit}, c.level);
        SeedSoNextDrawsFall({c.draw});
        EXPECT_EQ(Worn<game::BCritMod>()->ShouldCrit(), c.crit);
    }
}

TEST_F(BCritModTest, OnlyTheTopLevelCanTurnAStrikeIntoAKill) {
    constexpr float Kill = std::numeric_limits<float>::max();
    const struct {
        int level;
        DrawIn draw;
        float power;
    } cases[] = {{4, {0.0f, 0.01f}, 2.9f}, {5, {0.03f, 1.0f}, 2.9f}, {5, {0.0f, 0.02f}, Kill}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Build({ModType::Crit}, c.level);
        SeedSoNextDrawsFall({c.draw});
        // An exact comparison works because the filter hands the power back untouched unless the
        // kill roll succeeds: at level 5 a draw from 0.03 up leaves 2.9, while one up to 0.02
        // gives the largest float.
        EXPECT_EQ(Worn<game::BCritMod>()->FilterDamage(2.9f), c.power);
    }
}

TEST_F(BCritModTest, ACritStrikeHitsHarderAndAKillStrikeKills) {
    // Cinderjack's first strike: attack stat 3, power 2.9 → 5 damage, 8.75 when critical. Her
    // strike draws the voice roll, then (top level) the kill roll, then the crit roll.
    const struct {
        const char* name;
        int level;
        DrawIn kill, crit;
        float health;
    } cases[] = {
        {"plain", 4, Any, {0.5f, 1.0f}, 30.0f - 5.0f},
        {"critical", 4, Any, {0.0f, 0.07f}, 30.0f - 8.75f},
        {"kill", 5, {0.0f, 0.02f}, {0.5f, 1.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Crit}, c.level);
        // The ranges are used up in the order of the draws. Below the top level there is no kill
        // roll, so the crit range has to come second there and third at level 5; one entry too
        // many would push it past the crit roll.
        if (c.level == 5) SeedSoNextDrawsFall({Any, c.kill, c.crit});
        else SeedSoNextDrawsFall({Any, c.crit});
        heroine->OnAttackPressed();
        heroine->OnAttackReleased();
        StepGameSeconds(0.3);
        EXPECT_NEAR(enemy->Health(), c.health, 1e-4f);
    }
}

}  // namespace
}  // namespace mod_tests
