#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Time;
using engine::TweenHandle;

namespace {

constexpr int Forever = engine::Tween::InfiniteLoops;

class Probe : public engine::Component {
public:
    float value = 0.0f;
};

class Tween : public tween_test::TweenFixture {};

TEST_F(Tween, ReachesItsEndOnTheFrameItsDurationRunsOut) {
    TweenHandle tween = Linear(0.0f, 10.0f, 1.0f);
    Record(tween);
    StepFrames(59);
    EXPECT_NEAR(value, 10.0f * 59.0f / 60.0f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(Count("complete"), 0);
    StepFrames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(Count("kill"), 1);
    EXPECT_FALSE(tween.IsActive());
    // A dead handle does nothing.
    EXPECT_FALSE(tween.Complete());
    tween.Kill();
    StepFrames(5);
    EXPECT_EQ(Count("kill"), 1);
}

TEST_F(Tween, AnUnnamedEaseIsOutQuad) {
    tweens.FromTo<float>(nullptr, [this](float _v) { value = _v; }, 0.0f, 1.0f, 1.0f);
    StepFrames(30);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(Tween, DelayHoldsTheTweenAndItsStartValueIsReadWhenItEnds) {
    float source = 2.0f;
    TweenHandle tween = tweens.To<float>(nullptr, [&] { return source; }, [&](float _v) { source = _v; }, 12.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetDelay(0.5f);
    Record(tween);
    StepSeconds(0.25);
    source = 4.0f;  // changed during the delay: this is where the tween will start
    StepSeconds(0.25);
    EXPECT_EQ(Count("start"), 1);
    EXPECT_NEAR(source, 4.0f, 1e-3f);
    EXPECT_NEAR(tween.Elapsed(), 0.0f, 1e-4f);
    StepSeconds(0.5);
    EXPECT_NEAR(source, 8.0f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(source, 12.0f);
    EXPECT_EQ(Count("start"), 1);
}

TEST_F(Tween, CustomEaseIsUsedAsGiven) {
    // A curve that goes out and comes back: the tween ends where it started.
    Linear(0.0f, 10.0f, 1.0f).SetEase([](float _t) { return 4.0f * _t * (1.0f - _t); });
    StepSeconds(0.5);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 0.0f, 1e-3f);
}

TEST_F(Tween, LoopTypesShapeEachPass) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        Ease ease;
        double sampleAt;
        float expectedThere;
        float expectedAtEnd;
    } cases[] = {
        {"restart starts over", LoopType::Restart, 2, Ease::Linear, 1.5, 5.0f, 10.0f},
        {"yoyo comes back", LoopType::Yoyo, 2, Ease::Linear, 1.25, 7.5f, 0.0f},
        {"yoyo plays the ease backwards", LoopType::Yoyo, 2, Ease::InQuad, 1.25, 5.625f, 0.0f},
        {"odd yoyo ends at the end", LoopType::Yoyo, 3, Ease::Linear, 2.5, 5.0f, 10.0f},
        {"incremental accumulates", LoopType::Incremental, 3, Ease::Linear, 1.5, 15.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        TweenHandle tween = Linear(0.0f, 10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type);
        Record(tween);
        StepSeconds(c.sampleAt);
        EXPECT_NEAR(value, c.expectedThere, 1e-3f);
        EXPECT_EQ(tween.CompletedLoops(), static_cast<int>(c.sampleAt));
        StepSeconds(c.loops - c.sampleAt);
        EXPECT_EQ(value, c.expectedAtEnd);
        EXPECT_EQ(Count("step"), c.loops);
        EXPECT_EQ(Count("complete"), 1);
    }
}

TEST_F(Tween, ATinyLoopCannotStallAFrame) {
    int steps = 0;
    Linear(0.0f, 10.0f, 1e-5f).SetLoops(Forever, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    StepFrames(1);
    EXPECT_LE(steps, 260);
    // Skipping keeps the count of loops: the value is where one frame of loops takes it.
    EXPECT_NEAR(value, 10.0f * (1.0f / 60.0f) / 1e-5f, 10.0f);
}

TEST_F(Tween, ElapsedAndDurationCountLoopsButNotTheDelay) {
    TweenHandle tween = Linear(0.0f, 1.0f, 1.0f).SetLoops(3).SetDelay(0.5f);
    StepSeconds(2.0);
    EXPECT_NEAR(tween.Elapsed(), 1.5f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(false), 0.5f, 1e-4f);
    EXPECT_EQ(tween.Duration(), 3.0f);
    EXPECT_EQ(tween.Duration(false), 1.0f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
}

TEST_F(Tween, EndlessLoopsNeverCompleteButCanBeKilled) {
    TweenHandle tween = Linear(0.0f, 1.0f, 0.5f).SetLoops(Forever, LoopType::Yoyo);
    Record(tween);
    StepSeconds(10.25);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_EQ(Count("step"), 20);
    EXPECT_FALSE(tween.Complete());
    EXPECT_TRUE(tween.IsPlaying());
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 1);
}

TEST_F(Tween, UnscaledTimeGoesOnAtTimeScaleZeroWhileScaledHolds) {
    float scaled = -1.0f, unscaled = -1.0f;
    tweens.FromTo<float>(nullptr, [&](float _v) { scaled = _v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.FromTo<float>(nullptr, [&](float _v) { unscaled = _v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    Time::SetTimeScale(0.5f);
    StepSeconds(0.5);
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(Tween, CompleteAndKillEndTheTweenWithTheirCallbacks) {
    struct Case {
        const char* name;
        bool useComplete;
        bool killCompletes;
        std::vector<std::string> expected;
        float expectedValue;
    } cases[] = {
        {"Complete skips the delay and runs every step", true, false,
         {"start", "step", "step", "step", "update", "complete", "kill"}, 30.0f},
        {"Kill(true) completes first", false, true,
         {"start", "step", "step", "step", "update", "complete", "kill"}, 30.0f},
        {"Kill leaves the value where it is", false, false, {"kill"}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        value = -1.0f;
        TweenHandle tween = Linear(0.0f, 10.0f, 1.0f).SetLoops(3, LoopType::Incremental).SetDelay(5.0f);
        Record(tween);
        StepFrames(2);
        if (c.useComplete) EXPECT_TRUE(tween.Complete());
        else tween.Kill(c.killCompletes);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_FALSE(tween.IsActive());
        StepFrames(2);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(Tween, PauseHoldsAndPlayResumes) {
    TweenHandle tween = Linear(0.0f, 1.0f, 1.0f);
    StepSeconds(0.25);
    tween.Pause();
    StepSeconds(1.0);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.TogglePause();
    StepSeconds(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    tween.Play();
    StepSeconds(0.25);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(Tween, ControlFromItsOwnCallbackTakesEffectAtOnce) {
    {
        SCOPED_TRACE("kill on the first step");
        TweenHandle tween = Linear(0.0f, 10.0f, 0.5f).SetLoops(4);
        Record(tween);
        tween.OnStepComplete([&] {
            events.push_back("step");
            tween.Kill();
        });
        StepSeconds(3.0);
        EXPECT_EQ(Count("step"), 1);
        EXPECT_EQ(Count("complete"), 0);
        EXPECT_EQ(Count("kill"), 1);
    }
    {
        SCOPED_TRACE("complete on the first update");
        events.clear();
        TweenHandle tween = Linear(0.0f, 10.0f, 1.0f).SetLoops(2);
        Record(tween);
        tween.OnUpdate([&] {
            events.push_back("update");
            tween.Complete();
        });
        StepFrames(1);
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(Count("complete"), 1);
        EXPECT_EQ(Count("step"), 2);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tween, FromAndRelativeSetTheEnds) {
    struct Case {
        const char* name;
        bool from;
        bool relative;
        float immediately;
        float atEnd;
    } cases[] = {
        {"to", false, false, 5.0f, 3.0f},
        {"relative to", false, true, 5.0f, 8.0f},
        {"from jumps to the value at once", true, false, 3.0f, 5.0f},
        {"relative from", true, true, 8.0f, 5.0f},
    };
    float source = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source = 5.0f;
        TweenHandle tween = tweens.To<float>(nullptr, [&] { return source; }, [&](float _v) { source = _v; }, 3.0f, 1.0f);
        if (c.from) tween.From(c.relative);
        else tween.SetRelative(c.relative);
        EXPECT_EQ(source, c.immediately);
        StepSeconds(1.0);
        EXPECT_EQ(source, c.atEnd);
    }
}

TEST_F(Tween, ZeroLengthTweenEndsOnItsFirstFrame) {
    for (int loops : {1, 4, Forever}) {
        SCOPED_TRACE(loops);
        events.clear();
        value = -1.0f;
        TweenHandle tween = Linear(0.0f, 10.0f, 0.0f).SetLoops(loops);
        Record(tween);
        StepFrames(1);
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(Count("complete"), 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tween, TargetDestroyedMidTweenEndsItWithoutTouchingIt) {
    Probe* probe = world->CreateObject("target")->AddComponent<Probe>();
    int setterCalls = 0;
    // The setter holds a raw pointer on purpose: it must never run once the target is gone.
    TweenHandle tween = tweens.FromTo<float>(
        probe, [probe, &setterCalls](float _v) {
            probe->value = _v;
            ++setterCalls;
        }, 0.0f, 1.0f, 1.0f);
    Record(tween);
    StepSeconds(0.5);
    world->Destroy(&probe->gameObject());
    StepFrames(1);
    const int callsAtDeath = setterCalls;
    const std::vector<std::string> eventsAtDeath = events;
    StepSeconds(1.0);
    EXPECT_EQ(setterCalls, callsAtDeath);
    EXPECT_EQ(events, eventsAtDeath);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Tween, TargetDestroyedInsideItsOwnCallback) {
    Probe* probe = world->CreateObject("target")->AddComponent<Probe>();
    int updates = 0;
    TweenHandle tween = tweens.FromTo<float>(probe, [probe](float _v) { probe->value = _v; }, 0.0f, 1.0f, 1.0f);
    tween.OnUpdate([&, probe] {
        if (++updates == 10) world->Destroy(&probe->gameObject());
    });
    tween.OnComplete([&] { ADD_FAILURE() << "completed after its target died"; });
    StepSeconds(2.0);
    EXPECT_EQ(updates, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tween, FailingCallbackIsReportedAndTheTweenGoesOn) {
    engine::LogCapture log;
    TweenHandle tween = Linear(0.0f, 1.0f, 0.5f);
    Record(tween).OnStart([] { throw std::runtime_error("broken start"); });
    StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("broken start"));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(Count("complete"), 1);
}

}  // namespace
