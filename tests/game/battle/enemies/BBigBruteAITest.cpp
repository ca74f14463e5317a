/*
 * Drives a big brute through its rage: ordinary attack decisions are counted, the fourth sets the
 * rage off and clears the count, and the next attack ends it. Rage changes the decision weights,
 * the damage, the time modifier and the rig's tint, so the tests read these to tell its state.
 * Three tests pause the AI's loop and act by hand; the idle test leaves it running and times it.
 */
#include "game/battle/BBigBruteAI.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenSystem.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;
using enemy_tests::RigClip;

// The named events mark when each blow lands: 0.5 s into the first 1 s clip, 0.6 s into the
// second.
std::vector<RigClip> BruteClips() {
    return {{"Attack1", 1.0f, {{"Attack1Contact", 0.5f}}}, {"Attack2", 1.0f, {{"Attack2Contact", 0.6f}}}};
}

// Lets a test take the loop's attack decisions one by one and see its idle.
class DecidingBigBruteAI : public game::BBigBruteAI {
public:
    // Starts one decision outside the AI's loop and hands back its handle, so the caller can step
    // frames until it is over.
    engine::RoutineHandle Decide() { return StartRoutine(doAttack()); }
    bool Idling() const { return idleRoutine.IsRunning(); }
};

class BBigBruteAITest : public EnemyBattle {
protected:
    game::BBigBruteAgent* SpawnBigBrute(engine::Vec2 _at = {600.0f, 0.0f}) {
        auto* brute = SpawnEnemy<game::BBigBruteAgent>(BruteClips(), _at);
        brute->gameObject().AddComponent<DecidingBigBruteAI>();
        return brute;
    }
    static DecidingBigBruteAI& AI(game::BBigBruteAgent& _brute) {
        return *_brute.gameObject().GetComponent<DecidingBigBruteAI>();
    }
    // One attack decision, played out to its end and the cooldown after it.
    void Decide(game::BBigBruteAgent& _brute) {
        // Seeded anew for each decision, because the rolls of the last one have moved the
        // generator on.
        SeedSoThat([] { return engine::Random::Value() <= 0.5f; });
        const engine::RoutineHandle decision = AI(_brute).Decide();
        ASSERT_TRUE(StepUntil([&] { return !decision.IsRunning(); }, 3.0));
        // Without this wait the next decision could fall into the cooldown, when the brute cannot
        // attack.
        ASSERT_TRUE(StepUntil([&] { return _brute.CanAttack(); }, 2.0));
    }
};

TEST_F(BBigBruteAITest, FourthOrdinaryDecisionTurnsRageOnAndTheFollowingAttackEndsIt) {
    SpawnHeroine();
    game::BBigBruteAgent* brute = SpawnBigBrute();
    // Set before the battle begins, so that the loop adds no decisions of its own to the count.
    AI(*brute).PauseAI = true;
    BeginBattle();

    for (int decision = 1; decision <= 3; ++decision) {
        SCOPED_TRACE(decision);
        Decide(*brute);
        EXPECT_FALSE(brute->InRage());
        EXPECT_EQ(AI(*brute).AttackCount(), decision);
    }
    // Tank attack 3.5: (3.5 / 4 + 1) x 5.5, rounded down.
    ASSERT_FALSE(heroine->arrivals.empty());
    EXPECT_FLOAT_EQ(heroine->arrivals.back().packet->Damage, 10.3f);

    EXPECT_FLOAT_EQ(brute->AttackWeight(), 4.0f);
    EXPECT_FLOAT_EQ(brute->DoNothingWeight(), 4.0f);
    Decide(*brute);
    EXPECT_TRUE(brute->InRage());
    // Raging, it reads the rage weights: more eager to attack.
    EXPECT_FLOAT_EQ(brute->AttackWeight(), 5.0f);
    EXPECT_FLOAT_EQ(brute->DoNothingWeight(), 1.5f);
    EXPECT_FLOAT_EQ(brute->BlockWeight(), 1.0f);
    EXPECT_EQ(AI(*brute).AttackCount(), 0);
    EXPECT_FLOAT_EQ(brute->TimeModifier(), 1.5f);
    // The rig pulses red.
    float leastGreen = 1.0f;
    // The tint keeps changing and one frame may catch it near white, so the lowest green over 20
    // frames, a third of a second, is what shows the pulse.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        leastGreen = std::min(leastGreen, brute->Skeleton()->tint.g);
    }
    EXPECT_LT(leastGreen, 0.5f);
    EXPECT_FLOAT_EQ(brute->Skeleton()->tint.r, 1.0f);

    heroine->arrivals.clear();
    Decide(*brute);
    // The rage attack struck with attack stat 5: (5 / 4 + 1) x 5.5.
    ASSERT_EQ(heroine->arrivals.size(), 1u);
    EXPECT_FLOAT_EQ(heroine->arrivals[0].packet->Damage, 12.3f);
    EXPECT_FALSE(brute->InRage());
    // The rage attack is not counted as an ordinary one: the count was 0 before it and stays 0.
    EXPECT_EQ(AI(*brute).AttackCount(), 0);
    EXPECT_EQ(brute->Skeleton()->tint, engine::Color::White());
    EXPECT_FLOAT_EQ(brute->TimeModifier(), 1.0f);
}

TEST_F(BBigBruteAITest, RagingBruteIdlesOneAndAHalfTimesFaster) {
    SpawnHeroine();
    game::BBigBruteAgent* calm = SpawnBigBrute({600.0f, 0.0f});
    game::BBigBruteAgent* raging = SpawnBigBrute({900.0f, 0.0f});
    StepFrames(1);
    raging->TurnRageOn();
    BeginBattle();

    double calmIdle = -1.0, ragingIdle = -1.0;
    StepFrames(1);
    ASSERT_TRUE(AI(*calm).Idling());
    ASSERT_TRUE(AI(*raging).Idling());
    // Each idle is timed once, at the first frame it no longer runs; -1 means still idling, and
    // the limit of 119 frames, about 2 s, ends the loop if one never stops.
    for (int frame = 1; frame < 120 && (calmIdle < 0.0 || ragingIdle < 0.0); ++frame) {
        StepFrames(1);
        if (calmIdle < 0.0 && !AI(*calm).Idling()) calmIdle = frame * Frame;
        if (ragingIdle < 0.0 && !AI(*raging).Idling()) ragingIdle = frame * Frame;
    }
    // Idle 1 s ±10 %, divided by the time modifier; plus the frame the loop waits before it rolls.
    EXPECT_GE(calmIdle, 0.9);
    EXPECT_LE(calmIdle, 1.1 + 2 * Frame);
    // Dividing 0.9 to 1.1 s by 1.5 gives 0.6 to 0.73 s, so even with two spare frames the raging
    // range ends at 0.77 s, below the calm one.
    EXPECT_GE(ragingIdle, 0.9 / 1.5);
    EXPECT_LE(ragingIdle, 1.1 / 1.5 + 2 * Frame);
}

// The rage does not outlive the big brute, whether it falls or its object goes.
TEST_F(BBigBruteAITest, RemovingARagingBigBruteEndsItsPulse) {
    SpawnHeroine();
    game::BBigBruteAgent* brute = SpawnBigBrute();
    AI(*brute).PauseAI = true;
    BeginBattle();
    // The pulse is measured as one tween more than were already active, so others running in the
    // battle do not matter.
    const int before = engine::TweenSystem::Current().ActiveCount();
    brute->TurnRageOn();
    EXPECT_EQ(engine::TweenSystem::Current().ActiveCount(), before + 1);
    world->Destroy(&brute->gameObject());
    StepFrames(2);
    EXPECT_EQ(engine::TweenSystem::Current().ActiveCount(), before);
}

TEST_F(BBigBruteAITest, DeathTurnsTheRageOff) {
    SpawnHeroine();
    game::BBigBruteAgent* brute = SpawnBigBrute();
    AI(*brute).PauseAI = true;
    BeginBattle();
    brute->TurnRageOn();
    ASSERT_TRUE(brute->InRage());
    HitEnemy(*heroine, false, 1000.0f);
    StepFrames(1);
    EXPECT_TRUE(brute->IsDead());
    EXPECT_FALSE(brute->InRage());
    EXPECT_EQ(brute->Skeleton()->tint, engine::Color::White());
}

}  // namespace
