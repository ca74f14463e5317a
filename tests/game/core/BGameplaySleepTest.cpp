#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/core/BGameplaySleep.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/GameManagerObject.h"
#include "tests/support/WorldFixture.h"

using engine::Time;
using Sleeper = game::BGameplaySleep;

namespace {

class BGameplaySleep : public testing_support::WorldFixture {
protected:
    void TearDown() override { game::BPauseOverlay::IsPaused = false; }

    // What the pause overlay does to the game.
    static void Pause() {
        game::BPauseOverlay::IsPaused = true;
        Time::SetTimeScale(0.0f);
    }
    static void Resume() {
        game::BPauseOverlay::IsPaused = false;
        Time::SetTimeScale(1.0f);
    }
};

TEST_F(BGameplaySleep, GameRunsThroughTheDelayThenStandsStillForTheFreezeInRealTime) {
    Sleeper::Sleep(0.3f, 0.2f);
    StepFrames(11);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "still inside the 0.2 s delay";
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const double frozenAt = Time::GameTime();
    EXPECT_NEAR(frozenAt, 0.2, 1e-6);
    StepFrames(17);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "0.3 s of real time have not passed yet";
    EXPECT_DOUBLE_EQ(Time::GameTime(), frozenAt);
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Sleeper::IsSleeping());
}

TEST_F(BGameplaySleep, RequestsWhileOneIsPendingOrRunningAreDropped) {
    Sleeper::Sleep(0.1f, 0.0f);
    Sleeper::Sleep(1.0f, 0.0f);
    StepFrames(1);
    Sleeper::Sleep(1.0f, 0.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    StepSeconds(0.1);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "only the first 0.1 s freeze happened";
    StepSeconds(1.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Sleeper::Sleep(0.1f, 0.0f);
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "a request after the freeze ended works";
}

TEST_F(BGameplaySleep, PauseDuringTheDelayCancelsTheFreezeAndLeavesTheTimeScaleToThePause) {
    Sleeper::Sleep(0.3f, 0.2f);
    StepSeconds(0.1);
    Pause();
    StepSeconds(1.0);
    EXPECT_FALSE(Sleeper::IsSleeping());
    Resume();
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        ASSERT_EQ(Time::TimeScale(), 1.0f) << "frame " << frame << " after resuming";
    }
    Sleeper::Sleep(0.1f, 0.0f);
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the next request after resuming freezes normally";
}

TEST_F(BGameplaySleep, PauseDuringTheFreezeKeepsTheGameStillUntilThePauseEnds) {
    Sleeper::Sleep(0.3f, 0.0f);
    StepFrames(1);
    Pause();
    StepSeconds(1.0);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the freeze's end must not unpause the game";
    EXPECT_FALSE(Sleeper::IsSleeping());
    Resume();
    Sleeper::Sleep(0.1f, 0.0f);
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(BGameplaySleep, RequestWhilePausedDoesNothing) {
    Pause();
    Sleeper::Sleep(0.3f, 0.0f);
    EXPECT_FALSE(Sleeper::IsSleeping());
    Resume();
    StepFrames(2);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(BGameplaySleep, LosingTheManagerObjectMidFreezeGivesTheTimeBackAndANewInstanceServes) {
    Sleeper::Sleep(5.0f, 0.0f);
    StepFrames(1);
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    world->Destroy(&game::FindOrCreateGameManager());
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Sleeper::IsSleeping());
    Sleeper::Sleep(0.1f, 0.0f);
    StepFrames(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

}  // namespace
