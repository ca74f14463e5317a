/*
 * Plays a brute's two swings against a heroine and checks when the blow lands, how hard it is and
 * what breaks it off. The fixture spawns both and begins the battle; Swing then fixes the roll
 * that picks the clip and presses attack, and the outcome is read from the packets in
 * heroine->arrivals. One brute serves every pass of a loop, so a pass first waits until it can
 * attack again and clears the old records.
 */
#include "game/battle/BBruteAgent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;
using enemy_tests::RigClip;

std::vector<RigClip> BruteClips() {
    return {{"Attack1", 1.0f, {{"Attack1Contact", 0.5f}}}, {"Attack2", 1.0f, {{"Attack2Contact", 0.6f}}}};
}

bool Heads() { return engine::Random::Value() <= 0.5f; }
// Built on the same draw, so a roll is exactly one of the two: at or below 0.5 gives Attack1,
// above it Attack2.
bool Tails() { return !Heads(); }

class BBruteAgentTest : public EnemyBattle {
protected:
    game::BBruteAgent* brute = nullptr;

    void SetUp() override {
        EnemyBattle::SetUp();
        SpawnHeroine();
        brute = SpawnEnemy<game::BBruteAgent>(BruteClips());
        BeginBattle();
    }
    // The brute has to be ready before this is called, or the press starts no swing and the
    // assertion fails. The seed goes directly before the press so that the swing gets the intended
    // roll.
    void Swing(bool _heads) {
        SeedSoThat(_heads ? Heads : Tails);
        brute->OnAttackPressed();
        ASSERT_TRUE(brute->IsAttacking);
    }
};

TEST_F(BBruteAgentTest, ArmourKeepsTheSwingThroughOrdinaryHitsAndOnlyThoseSkipTheCooldown) {
    struct Case {
        const char* name;
        bool hit;
        bool critical;
        bool swingsOn;
        bool readyAtOnce;
    };
    for (const Case c : {Case{"not hit", false, false, true, false}, Case{"ordinary hit", true, false, true, true},
                         Case{"critical hit", true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        heroine->arrivals.clear();
        ASSERT_TRUE(StepUntil([&] { return brute->CanAttack(); }, 2.0));
        Swing(true);
        // This is ahead of the contact at 0.5 s, so a swing broken off here has not struck yet.
        StepSeconds(0.2);
        if (c.hit) HitEnemy(*heroine, c.critical);
        StepFrames(2);
        EXPECT_EQ(brute->IsAttacking, c.swingsOn);

        ASSERT_TRUE(StepUntil([&] { return !brute->IsAttacking; }, 2.0));
        // The contact at 0.5 s lands only when the swing went on.
        StepSeconds(0.5);
        ASSERT_EQ(heroine->arrivals.size(), c.swingsOn ? 1u : 0u);
        // Half a second after the swing a 0.85 s cooldown would still be running, so being ready
        // here means it was skipped.
        EXPECT_EQ(brute->CanAttack(), c.readyAtOnce);
        if (!c.readyAtOnce) {
            // Cooldown 0.85 s from the end of the swing (0.5 s of it already stepped).
            StepSeconds(0.45);
            EXPECT_TRUE(brute->CanAttack());
        }
    }
}

TEST_F(BBruteAgentTest, ContactBlowsStrikeWithTheirPowerAndCriticallyWhenTheHeroineIsStunned) {
    // The damages come from powers 4 and 6: 1.75 x 4 = 7, 1.75 x 6 = 10.5, and 7 x 1.75 = 12.25
    // for the critical.
    struct Case {
        const char* name;
        bool heads;
        bool stunned;
        float damage;
    };
    // Attack stat 3: (3 / 4 + 1) x power; x1.75 when critical.
    for (const Case c : {Case{"Attack1", true, false, 7.0f}, Case{"Attack2", false, false, 10.5f},
                         Case{"Attack1 on a stunned heroine", true, true, 12.25f}}) {
        SCOPED_TRACE(c.name);
        heroine->arrivals.clear();
        // A stun left from an earlier pass would turn an ordinary blow critical, so it has to wear
        // off first.
        ASSERT_TRUE(StepUntil([&] { return brute->CanAttack() && !heroine->IsStunned(); }, 4.0));
        if (c.stunned) {
            heroine->Exhaust();
            ASSERT_TRUE(heroine->IsStunned());
        }
        Swing(c.heads);
        EXPECT_EQ(CurrentClip(*brute), c.heads ? "Attack1" : "Attack2");
        ASSERT_TRUE(StepUntil([&] { return !brute->IsAttacking; }, 2.0));
        ASSERT_EQ(heroine->arrivals.size(), 1u);
        EXPECT_FLOAT_EQ(heroine->arrivals[0].packet->Damage, c.damage);
        EXPECT_EQ(heroine->arrivals[0].packet->Critical, c.stunned);
    }
}

TEST_F(BBruteAgentTest, TelegraphRunsToEachSwingsOwnContact) {
    std::vector<std::pair<float, float>> updates;
    brute->HandleTelegraphUpdate.Add([&](float _percent, float _total) { updates.emplace_back(_percent, _total); });
    // The heavy swing first: it needs no light one before it to tell its contact.
    for (const auto& [heads, contact] : {std::pair{false, 0.6f}, std::pair{true, 0.5f}}) {
        SCOPED_TRACE(heads ? "Attack1" : "Attack2");
        // The listener stays on for both swings, so the first one's updates have to go before the
        // second is measured.
        updates.clear();
        ASSERT_TRUE(StepUntil([&] { return brute->CanAttack(); }, 2.0));
        Swing(heads);
        ASSERT_TRUE(StepUntil([&] { return !brute->IsAttacking; }, 2.0));
        ASSERT_FALSE(updates.empty());
        EXPECT_FLOAT_EQ(updates.front().first, 0.0f);
        for (const auto& [percent, total] : updates) {
            EXPECT_FLOAT_EQ(total, contact);
            EXPECT_LE(percent, 1.0f);
        }
        // One update a frame up to the contact, the last of them full.
        EXPECT_FLOAT_EQ(updates.back().first, 1.0f);
        // At 60 frames a second that is 37 updates for 0.6 s and 31 for 0.5 s, counting the one at
        // zero.
        EXPECT_NEAR(static_cast<double>(updates.size()), contact * 60.0 + 1.0, 1.5);
    }
}

// The swing and its contact listener die with the brute: nothing strikes afterwards.
TEST_F(BBruteAgentTest, BruteRemovedMidSwingStrikesNothing) {
    Swing(true);
    // Stops 0.2 s short of the contact; the second stepped after the removal runs well past it.
    StepSeconds(0.3);
    world->Destroy(&brute->gameObject());
    StepSeconds(1.0);
    EXPECT_TRUE(heroine->arrivals.empty());
}

}  // namespace
