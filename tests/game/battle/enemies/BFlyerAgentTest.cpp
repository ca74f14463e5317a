#include "game/battle/BFlyerAgent.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/battle/BBruteAgent.h"
#include "game/mods/BShieldMod.h"
#include "game/mods/BSlowMod.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;
using enemy_tests::RigClip;

// The projectile leaves at 63 % of "Attack2": 0.63 s.
std::vector<RigClip> FlyerClips() { return {{"Attack2", 1.0f, {}}, {"Attack1", 1.0f, {}}}; }

class BFlyerAgentTest : public EnemyBattle {
protected:
    game::BFlyerAgent* flyer = nullptr;
    // The wind-up's full length on the flyer's clock (launch time + travel), from its telegraph.
    float landTime = 0.0f;

    void SpawnFlyer() {
        flyer = SpawnEnemy<game::BFlyerAgent>(FlyerClips());
        flyer->HandleTelegraphUpdate.Add([this](float, float _total) { landTime = _total; });
    }
    engine::GameObject* Projectile() const { return world->Find("CoalProjectile"); }
};

TEST_F(BFlyerAgentTest, ProjectileMeetsAShieldModBeforeItArrivesAndOtherwiseHitsOnArrival) {
    struct Case {
        const char* name;
        bool blocking;
        bool shield;
        bool stunned;
        // Share of the flight after which the hit came.
        float share;
        bool healthLost;
    };
    // No shield is drawn here (no effects pool): a blocked shot meets the guard on arrival.
    for (const Case c : {Case{"blocking", true, false, false, 1.0f, false}, Case{"open", false, false, false, 1.0f, true},
                         Case{"stunned", false, false, true, 1.0f, true}, Case{"shield mod", false, true, false, 0.8f, false}}) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        game::BShieldMod::IsDefending = c.shield;
        SpawnHeroine();
        SpawnFlyer();
        BeginBattle();
        if (c.blocking) heroine->OnBlockPressed();
        if (c.stunned) heroine->Exhaust();
        StepFrames(2);
        const float healthBefore = heroine->Health();

        const double pressed = engine::Time::GameTime();
        const engine::RoutineHandle attack = flyer->DoBasicAttack();
        ASSERT_TRUE(attack.IsRunning());
        ASSERT_TRUE(StepUntil([&] { return !heroine->arrivals.empty(); }, 3.0));
        const float travel = landTime - 0.63f;
        ASSERT_GE(travel, 0.8f);
        ASSERT_LE(travel, 1.2f);
        EXPECT_NEAR(heroine->arrivals[0].gameTime - pressed, 0.63 + c.share * travel, 2.5 * Frame);
        EXPECT_EQ(heroine->arrivals[0].packet->Critical, c.stunned);
        EXPECT_EQ(heroine->Health() < healthBefore, c.healthLost);
        // Flyer attack 3, power 3; ×1.75 on a stunned heroine.
        EXPECT_FLOAT_EQ(heroine->arrivals[0].packet->Damage, c.stunned ? 5.2f * 1.75f : 5.2f);
        // The projectile is gone; the attack ends when the full flight would have.
        StepFrames(2);
        EXPECT_EQ(Projectile(), nullptr);
        EXPECT_TRUE(StepUntil([&] { return !attack.IsRunning(); }, (1.0 - c.share) * travel + 0.1 + 3 * Frame));  // with the hit-stop
        EXPECT_TRUE(flyer->CanAttack());
        ASSERT_EQ(heroine->arrivals.size(), 1u);
    }
}

TEST_F(BFlyerAgentTest, KillingOrRemovingTheFlyerMidFlightStopsTheProjectileWithoutAHit) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "flyer's object destroyed" : "flyer killed");
        FreshWorld();
        SpawnHeroine();
        // The enemy lead is another enemy, so the battle (and the packet route) stays open.
        SpawnEnemy<game::BBruteAgent>({{"Attack1", 1.0f, {}}, {"Attack2", 1.0f, {}}}, {900.0f, 0.0f});
        SpawnFlyer();
        BeginBattle();

        flyer->DoBasicAttack();
        ASSERT_TRUE(StepUntil([&] { return Projectile() != nullptr; }, 1.0));
        StepSeconds(0.2);
        if (removed) {
            world->Destroy(&flyer->gameObject());
        } else {
            flyer->SetTakeDamagePacket(
                std::make_shared<game::AttackPacket>(engine::Ref<game::BattleCombatant>(heroine), -1.0f, 1000.0f, false));
            ASSERT_TRUE(StepUntil([&] { return flyer->IsDead(); }, 0.5));
        }
        StepFrames(3);
        EXPECT_EQ(Projectile(), nullptr);
        StepSeconds(2.0);
        EXPECT_TRUE(game::BattleManager::InBattle());
        EXPECT_TRUE(heroine->arrivals.empty());
    }
}

TEST_F(BFlyerAgentTest, SlowedFlyerLaunchesTwiceAsLateAndItsProjectileFliesTheDrawnTime) {
    for (const float slow : {1.0f, 0.5f}) {
        SCOPED_TRACE(slow);
        FreshWorld();
        game::BSlowMod::SpeedModifier = slow;
        SpawnHeroine();
        SpawnFlyer();
        BeginBattle();

        const double pressed = engine::Time::GameTime();
        flyer->DoBasicAttack();
        ASSERT_TRUE(StepUntil([&] { return Projectile() != nullptr; }, 3.0));
        const double launched = engine::Time::GameTime() - pressed;
        EXPECT_NEAR(launched, 0.63 / slow, 1.5 * Frame);
        EXPECT_FLOAT_EQ(flyer->Skeleton()->timeScale, slow);

        ASSERT_TRUE(StepUntil([&] { return !heroine->arrivals.empty(); }, 3.0));
        // The telegraph's length is on the flyer's clock: launch + drawn travel × time modifier.
        const double drawn = (landTime - 0.63) / slow;
        EXPECT_GE(drawn, 0.8 - 1e-3);
        EXPECT_LE(drawn, 1.2 + 1e-3);
        EXPECT_NEAR(heroine->arrivals[0].gameTime - pressed - launched, drawn, 2.5 * Frame);
    }
}

}  // namespace
