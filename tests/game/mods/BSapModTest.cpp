/*
 * Checks how much stamina a hit takes from the enemy on top of its health, and that the drain
 * share is zero once the battle is over. The share depends on the level and, at the top level, on
 * a perk roll.
 */
#include <gtest/gtest.h>

#include "game/mods/BSapMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

constexpr float MaxStamina = 30.0f;

class BSapModTest : public ModFixture {};

TEST_F(BSapModTest, EachHitDrainsTheLevelsShareOfItsDamageFromTheEnemysStamina) {
    struct Case {
        const char* name;
        int level;
        // The top level's perk (the whole hit, when below 0.2).
        DrawIn perk;
        float drained;
    };
    const Case cases[] = {
        {"first level", 0, Any, 0.2f * 5.0f},
        {"last level", 4, Any, 0.4f * 5.0f},
        {"top level, no perk", 5, {0.21f, 1.0f}, 0.4f * 5.0f},
        {"top level, perk", 5, {0.0f, 0.19f}, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Sap}, c.level);
        SeedSoNextDrawsFall({c.perk});
        HitEnemy(5.0f);
        // A hit of 5 drains 0.4 × 5 = 2 at the last level, leaving 28, and all 5 with the perk,
        // leaving 25. The health check that follows shows that the drain does not lessen the hit
        // itself.
        EXPECT_NEAR(enemy->Stamina, MaxStamina - c.drained, 1e-4f);
        EXPECT_FLOAT_EQ(enemy->Health(), 25.0f);
    }
}

TEST_F(BSapModTest, SapsNothingOutsideABattle) {
    Build({ModType::Sap}, 4);
    const game::BSapMod* sap = Worn<game::BSapMod>();
    EXPECT_FLOAT_EQ(sap->StaminaDamagePercent(), 0.4f);
    game::BattleManager::SetCurrentGameState(game::GameState::PostBattle);
    EXPECT_FLOAT_EQ(sap->StaminaDamagePercent(), 0.0f);
}

}  // namespace
}  // namespace mod_tests
