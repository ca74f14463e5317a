/*
 * Kills Viduri and an ordinary flyer with the same single blow and compares what remains of the
 * body. Both run through the base flyer pointer, so the two cases differ in the spawned type and
 * the expected end.
 */
#include "game/battle/BViduriAgent.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/world/BLootable.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;

using BViduriAgentTest = EnemyBattle;

// Viduri's death clip lasts 0.8 s on these rigs; a flyer's death leaves its body as loot.
TEST_F(BViduriAgentTest, DiesWithoutLootAndDisappearsWhenItsDeathClipEnds) {
    struct Case {
        const char* name;
        bool viduri;
    };
    for (const Case c : {Case{"Viduri", true}, Case{"flyer", false}}) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        SpawnHeroine();
        game::BFlyerAgent* enemy = c.viduri ? SpawnEnemy<game::BViduriAgent>({{"Attack2", 1.0f, {}}, {"Attack1", 1.0f, {}}})
                                            : SpawnEnemy<game::BFlyerAgent>({{"Attack2", 1.0f, {}}, {"Attack1", 1.0f, {}}});
        // Taken before the kill, because this reference turns false once the object is destroyed,
        // which is how the test sees the body go.
        const engine::Ref<engine::GameObject> body(&enemy->gameObject());
        BeginBattle();

        HitEnemy(*heroine, false, 1000.0f);
        ASSERT_TRUE(enemy->IsDead());
        EXPECT_EQ(game::BattleManager::CurrentGameState(), game::GameState::PostBattle);
        // The checks stand on both sides of the 0.8 s death clip: at 0.6 s the body must remain,
        // at 1.5 s the outcome is settled.
        StepSeconds(0.6);
        ASSERT_TRUE(body);
        StepSeconds(0.9);
        if (c.viduri) {
            EXPECT_FALSE(body);
            EXPECT_TRUE(world->FindObjectsOfType<game::BLootable>().empty());
        } else {
            ASSERT_TRUE(body);
            const auto loot = world->FindObjectsOfType<game::BLootable>();
            ASSERT_EQ(loot.size(), 1u);
            EXPECT_EQ(&loot[0]->gameObject(), body.Get());
            EXPECT_GE(loot[0]->CoinsToDrop, 1);
            EXPECT_LE(loot[0]->CoinsToDrop, 2);
        }
    }
}

}  // namespace
