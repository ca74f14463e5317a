#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

Routine CountFrames(int* _counter, int _frames) {
    for (int i = 0; i < _frames; ++i) {
        co_await NextFrame{};
        ++*_counter;
    }
}

Routine AfterScaled(double _seconds, bool* _done) {
    co_await WaitSeconds(_seconds);
    *_done = true;
}

Routine AfterRealtime(double _seconds, bool* _done) {
    co_await WaitRealtime(_seconds);
    *_done = true;
}

Routine Nested(std::vector<int>* _log) {
    _log->push_back(1);
    co_await CountFrames(&_log->emplace_back(0), 2);
    _log->push_back(3);
}

class Routines : public testing_support::WorldFixture {
protected:
    Host* host = world->CreateObject("host")->AddComponent<Host>();
};

TEST_F(Routines, ZeroOrNegativeDelayNeverResumesInTheFrameItStarted) {
    for (double delay : {0.0, -1.0}) {
        SCOPED_TRACE(delay);
        bool done = false;
        host->StartRoutine(AfterScaled(delay, &done));
        EXPECT_FALSE(done);
        StepFrames(1);
        EXPECT_TRUE(done);
    }
}

TEST_F(Routines, ScaledWaitHoldsAtTimeScaleZeroWhileRealtimeWaitGoesOn) {
    bool scaled = false, real = false;
    host->StartRoutine(AfterScaled(0.5, &scaled));
    host->StartRoutine(AfterRealtime(0.5, &real));
    Time::SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(scaled);
}

TEST_F(Routines, OneSecondAtSixtyFramesResumesOnTheSixtiethFrame) {
    bool done = false;
    host->StartRoutine(AfterScaled(1.0, &done));
    StepFrames(59);
    EXPECT_FALSE(done);
    StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, HandleIsEmptyExactlyWhenTheRoutineIsNotRunning) {
    int counter = 0;
    RoutineHandle handle = host->StartRoutine(CountFrames(&counter, 2));
    EXPECT_TRUE(handle);
    StepFrames(2);
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(handle);
    handle = host->StartRoutine(CountFrames(&counter, 5));
    host->StopRoutine(handle);
    StepFrames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(counter, 2);
}

TEST_F(Routines, RoutineDiesWithItsOwnerOnDestroyAndOnDeactivation) {
    int destroyedCount = 0, deactivatedCount = 0;
    RoutineHandle destroyed = host->StartRoutine(CountFrames(&destroyedCount, 100));
    Host* other = world->CreateObject("other")->AddComponent<Host>();
    RoutineHandle deactivated = other->StartRoutine(CountFrames(&deactivatedCount, 100));
    StepFrames(1);
    Destroy(host);
    other->gameObject().SetActive(false);
    StepFrames(5);
    EXPECT_EQ(destroyedCount, 2) << "a destroyed owner lives until the end of that frame";
    EXPECT_EQ(deactivatedCount, 1) << "deactivation ends routines at once";
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(deactivated);
}

TEST_F(Routines, AwaitingARoutineRunsItToTheEndFirst) {
    std::vector<int> log;
    log.reserve(8);
    RoutineHandle handle = host->StartRoutine(Nested(&log));
    StepFrames(4);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(handle);
}

TEST_F(Routines, ResumeInStartOrder) {
    std::vector<int> order;
    auto Tag = [](std::vector<int>* _order, int _tag) -> Routine {
        co_await NextFrame{};
        _order->push_back(_tag);
    };
    for (int tag : {3, 1, 2}) host->StartRoutine(Tag(&order, tag));
    StepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

TEST_F(Routines, WaitUntilAndWaitWhileFollowThePredicate) {
    bool gate = false, untilDone = false, whileDone = false;
    auto Until = [](bool* _gate, bool* _done) -> Routine {
        const auto open = [_gate] { return *_gate; };
        co_await WaitUntil(open);
        *_done = true;
    };
    auto While = [](bool* _gate, bool* _done) -> Routine {
        const auto shut = [_gate] { return !*_gate; };
        co_await WaitWhile(shut);
        *_done = true;
    };
    host->StartRoutine(Until(&gate, &untilDone));
    host->StartRoutine(While(&gate, &whileDone));
    StepFrames(3);
    EXPECT_FALSE(untilDone || whileDone);
    gate = true;
    StepFrames(1);
    EXPECT_TRUE(untilDone && whileDone);
}

}  // namespace
