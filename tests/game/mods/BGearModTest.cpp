/*
 * Lets a battle run for a set number of game seconds with the coin-throwing mod worn, then counts
 * the coin pickups lying in the world. The mod's own throw counter is checked beside them, because
 * a throw at the top level makes two coins.
 */
#include <gtest/gtest.h>

#include "game/core/DesignValuesMods.h"
#include "game/mods/BGearMod.h"
#include "game/world/BGoldCoinPickup.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

class BGearModTest : public ModFixture {};

TEST_F(BGearModTest, ThrowsCoinsAtTheLevelsIntervalUpToTenThrowsABattle) {
    struct Case {
        const char* name;
        int level;
        double seconds;
        int coins;
    };
    const Case cases[] = {
        // One coin every 12 s.
        {"first level, 25 s", 0, 25.0, 2},
        {"last level, 9 s", 4, 9.0, 2},
        // Two coins every 4 s, ten throws at most.
        {"top level, 9 s", 5, 9.0, 4},
        {"top level, a minute", 5, 60.0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({ModType::Gear}, c.level);
        StepGameSeconds(c.seconds);
        EXPECT_EQ(Count<game::BGoldCoinPickup>(), c.coins);
        // The minute at the top level is what reaches the cap: 60 s hold 15 intervals of 4 s, but
        // only ten throws of two coins are made, hence 20.
        EXPECT_LE(Worn<game::BGearMod>()->ThrowCount(), game::DesignValues::Mod::Gear::MaxThrows);
    }
}

TEST_F(BGearModTest, ANewBattleThrowsAgain) {
    Build({ModType::Gear}, 5);
    StepGameSeconds(60.0);
    ASSERT_EQ(Worn<game::BGearMod>()->ThrowCount(), 10);
    game::BattleManager::SetCurrentGameState(game::GameState::PostBattle);
    game::BattleManager::SetCurrentGameState(game::GameState::Battle);
    StepGameSeconds(4.1);
    EXPECT_EQ(Worn<game::BGearMod>()->ThrowCount(), 1);
    // Coins of the first battle stay in the world while the throw counter starts over: 20 from
    // before plus the two of the one new throw.
    EXPECT_EQ(Count<game::BGoldCoinPickup>(), 22);
}

}  // namespace
}  // namespace mod_tests
