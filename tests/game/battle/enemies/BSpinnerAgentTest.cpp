/*
 * Swings spinner-type enemies on a small rig whose clip events fire at known times, and compares
 * what the test heroine receives with those times. OnAttackPressed starts a swing; the tests then
 * step the world while the clip's events carry the wind-up, the blows and the end. Results are
 * read from the heroine's arrivals and the agent's own state. The looped cases call FreshWorld
 * first, which clears the heroine pointer, so both fighters are spawned again before BeginBattle.
 */
#include "game/battle/BSpinnerAgent.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/battle/BDrillerAgent.h"
#include "game/battle/BTutorialAgent.h"
#include "game/core/DesignValuesEnemies.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;
using enemy_tests::RigClip;

// The wind-up blinks from 0.2 s to 0.5 s, the hit lands at 0.8 s and the swing is over at 1.0 s.
std::vector<RigClip> SpinClips() {
    return {{"Attack", 2.0f, {{"BlinkStart", 0.2f}, {"BlinkStop", 0.5f}, {"AttackHit", 0.8f}, {"AttackOver", 1.0f}}}};
}

using BSpinnerAgentTest = EnemyBattle;

TEST_F(BSpinnerAgentTest, DrillerWithHitCountFiveBlinksFiveTimesAndStrikesFiveSeparatePackets) {
    for (const bool heroineHoldsOne : {false, true}) {
        SCOPED_TRACE(heroineHoldsOne ? "heroine holds a pending packet" : "heroine takes each hit");
        FreshWorld();
        SpawnHeroine();
        auto* driller = SpawnEnemy<game::BDrillerAgent>(SpinClips());
        BeginBattle();
        // With packets held, the first hit stays pending and the four after it find the slot
        // taken, so those four count as lost.
        if (heroineHoldsOne) heroine->HoldPackets();
        int blinkStops = 0;
        driller->Skeleton()->KeyedEvent.Add([&](engine::TrackEntry&, const engine::ClipEvent& _event) {
            if (_event.name == "BlinkStop") ++blinkStops;
        });

        // This has to come right before the press: the generator is seeded again after the trial
        // draw, so the attack's own draw repeats it and gives five. Another draw in between would
        // shift the count.
        SeedSoThat([] { return game::DesignValues::Driller::LoopHitRange.intValue() == 5; });
        driller->OnAttackPressed();
        ASSERT_TRUE(StepUntil([&] { return !driller->IsAttacking; }, 8.0));

        EXPECT_EQ(driller->MaxHitCount(), 5);
        EXPECT_EQ(driller->HitCounter(), 5);
        EXPECT_EQ(blinkStops, 5);
        ASSERT_EQ(heroine->arrivals.size(), 5u);
        std::set<const game::AttackPacket*> distinct;
        int lost = 0;
        for (const enemy_tests::Arrival& arrival : heroine->arrivals) {
            distinct.insert(arrival.packet.get());
            lost += arrival.lost ? 1 : 0;
            // Driller attack 3: (3 / 4 + 1) x 3.5, rounded down to one decimal.
            EXPECT_FLOAT_EQ(arrival.packet->Damage, 6.1f);
        }
        // The arrivals share ownership of their packets, so no address can be reused meanwhile and
        // five addresses mean five packets.
        EXPECT_EQ(distinct.size(), 5u);
        EXPECT_EQ(lost, heroineHoldsOne ? 4 : 0);
        // The hits came one after another, after the four extra blinks.
        EXPECT_GT(heroine->arrivals.front().gameTime, 4 * 0.3 + 0.8 - 0.05);
    }
}

TEST_F(BSpinnerAgentTest, AttackBrokenByACriticalHitPlaysItsCooldownSoundAndStaggersAndStartsTheCooldown) {
    struct Case {
        const char* name;
        bool critical;
    };
    for (const Case c : {Case{"critical", true}, Case{"ordinary", false}}) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        SpawnHeroine();
        auto* spinner = SpawnEnemy<game::BSpinnerAgent>(SpinClips());
        const std::vector<float> tone(4410, 0.1f);
        const auto cooldownSound = engine::AudioClip::FromFloats("spin cooldown", tone, 44100, 1);
        spinner->effectsData.AttackCooldown = cooldownSound;
        BeginBattle();

        spinner->OnAttackPressed();
        // 0.3 s lies inside the blink and before the hit at 0.8 s, so a swing broken here has not
        // struck yet.
        StepSeconds(0.3);
        HitEnemy(*heroine, c.critical);
        StepFrames(2);
        const auto cooldownPlaying = [&] {
            for (const engine::AudioSource* source : world->FindObjectsOfType<engine::AudioSource>())
                if (source->clip == cooldownSound) return true;
            return false;
        };
        // A critical hit ends the swing early and locks the spinner out: 0.8 s later it still may
        // not attack, 0.4 s after that it may. After an ordinary hit the swing runs out, lands its
        // blow and leaves the spinner free at once.
        if (c.critical) {
            EXPECT_FALSE(spinner->IsAttacking);
            EXPECT_EQ(CurrentClip(*spinner), "TakeHitNormal");
            EXPECT_TRUE(cooldownPlaying());
            EXPECT_TRUE(heroine->arrivals.empty());
            EXPECT_FALSE(spinner->CanAttack());
            // The spinner's cooldown is 1 s.
            StepSeconds(0.8);
            EXPECT_FALSE(spinner->CanAttack());
            StepSeconds(0.4);
            EXPECT_TRUE(spinner->CanAttack());
        } else {
            EXPECT_TRUE(spinner->IsAttacking);
            EXPECT_FALSE(cooldownPlaying());
            ASSERT_TRUE(StepUntil([&] { return !spinner->IsAttacking; }, 4.0));
            EXPECT_TRUE(cooldownPlaying());
            EXPECT_FALSE(heroine->arrivals.empty());
            EXPECT_TRUE(spinner->CanAttack());
        }
    }
}

// The damage is (3 / 4 + 1) x 1 = 1.75, rounded down to 1.7.
TEST_F(BSpinnerAgentTest, TrainingEnemyStrikesOncePerAttackWithItsGentleBlow) {
    SpawnHeroine();
    auto* dummy = SpawnEnemy<game::BTutorialAgent>(SpinClips());
    BeginBattle();
    dummy->OnAttackPressed();
    ASSERT_TRUE(StepUntil([&] { return !dummy->IsAttacking; }, 4.0));
    ASSERT_EQ(heroine->arrivals.size(), 1u);
    // Attack 3, power 1.
    EXPECT_FLOAT_EQ(heroine->arrivals[0].packet->Damage, 1.7f);
    EXPECT_FLOAT_EQ(dummy->ImageHeight(), 300.0f);
}

}  // namespace
