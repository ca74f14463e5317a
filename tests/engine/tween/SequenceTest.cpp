#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;

namespace {

class Probe : public engine::Component {
public:
    float value = 0.0f;
};

class Sequence : public tween_test::TweenFixture {
protected:
    Sequence() { value = 0.0f; }

    // A linear tween of `value` from wherever it is when it starts to _to.
    TweenHandle MoveTo(float _to, float _duration) {
        return tweens.To<float>(nullptr, [this] { return value; }, [this](float _v) { value = _v; }, _to, _duration)
            .SetEase(Ease::Linear);
    }
    // A tween whose start is logged with the time it started at.
    TweenHandle Marker(const std::string& _name, float _duration) {
        return tweens.FromTo<float>(nullptr, [](float) {}, 0.0f, 1.0f, _duration).OnStart([this, _name] {
            events.push_back(_name + "@" + std::to_string(static_cast<int>(clock * 1000.0 + 0.5)));
        });
    }
    void Run(double _seconds) {
        const int frames = static_cast<int>(_seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock += Frame;
            world->Step(Frame);
        }
    }

    double clock = 0.0;
};

TEST_F(Sequence, AppendedTweensPlayOneAfterAnotherFromWhereTheLastEnded) {
    SequenceHandle sequence = tweens.CreateSequence()
                                  .Append(MoveTo(10.0f, 1.0f))
                                  .Append(MoveTo(20.0f, 1.0f))
                                  .AppendInterval(0.5f)
                                  .AppendCallback([this] { events.push_back("done"); });
    EXPECT_EQ(sequence.Duration(), 2.5f);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    StepSeconds(1.0);
    EXPECT_NEAR(value, 15.0f, 1e-3f);
    StepSeconds(0.75);
    EXPECT_EQ(value, 20.0f);
    EXPECT_TRUE(events.empty());
    StepSeconds(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequence, PlacementsStartWhereTheyWerePut) {
    tweens.CreateSequence()
        .Append(Marker("a", 1.0f))
        .Join(Marker("joined", 0.25f))
        .Append(Marker("b", 0.5f).SetDelay(0.25f))
        .Insert(0.5f, Marker("inserted", 0.1f))
        .Join(Marker("joinedInserted", 0.1f))
        .PrependInterval(0.5f)
        .Join(Marker("joinedPrepend", 0.1f));
    Run(3.0);
    EXPECT_EQ(events, (std::vector<std::string>{"joinedPrepend@17", "a@500", "joined@500", "inserted@1000",
                                                "joinedInserted@1000", "b@1750"}));
}

TEST_F(Sequence, CallbacksFireInTimeOrderEvenWithinOneFrame) {
    tweens.CreateSequence()
        .InsertCallback(0.4f, [this] { events.push_back("0.4"); })
        .InsertCallback(0.1f, [this] { events.push_back("0.1"); })
        .InsertCallback(0.0f, [this] { events.push_back("0"); })
        .InsertCallback(0.2f, [this] { events.push_back("0.2"); });
    world->Step(0.5);  // one long frame (capped at a third of a second) passes all of them but 0.4
    EXPECT_EQ(events, (std::vector<std::string>{"0", "0.1", "0.2"}));
    world->Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"0", "0.1", "0.2", "0.4"}));
}

TEST_F(Sequence, LoopTypesReplayReverseOrAccumulate) {
    struct Case {
        const char* name;
        LoopType type;
        float firstMidway, secondMidway;
        float firstAtEnd, secondAtEnd;
        int callbacks;
    } cases[] = {
        {"restart rewinds and plays again", LoopType::Restart, 5.0f, 0.0f, 10.0f, 5.0f, 2},
        {"yoyo plays back without callbacks", LoopType::Yoyo, 10.0f, 2.5f, 0.0f, 0.0f, 1},
        {"incremental carries each tween on from its end", LoopType::Incremental, 15.0f, 5.0f, 20.0f, 10.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.0f;
        float second = 0.0f;
        int callbacks = 0;
        int steps = 0;
        tweens.CreateSequence()
            .Append(MoveTo(10.0f, 1.0f))
            .AppendCallback([&] { ++callbacks; })
            .Append(tweens.FromTo<float>(nullptr, [&](float _v) { second = _v; }, 0.0f, 5.0f, 1.0f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        StepSeconds(2.5);  // halfway through the first tween of the second pass
        EXPECT_NEAR(value, c.firstMidway, 1e-3f);
        EXPECT_NEAR(second, c.secondMidway, 1e-3f);
        StepSeconds(1.5);
        EXPECT_EQ(value, c.firstAtEnd);
        EXPECT_EQ(second, c.secondAtEnd);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(Sequence, NestedSequencePlaysInsideItsParent) {
    SequenceHandle inner = tweens.CreateSequence().Append(MoveTo(10.0f, 0.5f)).Append(MoveTo(0.0f, 0.5f)).SetLoops(2);
    tweens.CreateSequence().AppendInterval(1.0f).Append(inner).OnComplete([this] { events.push_back("done"); });
    StepSeconds(1.25);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    StepSeconds(1.25);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(Sequence, YoyoParentPlaysALoopingChildBackSilently) {
    int callbacks = 0;
    SequenceHandle inner = tweens.CreateSequence()
                               .Append(MoveTo(10.0f, 0.5f))
                               .AppendCallback([&] { ++callbacks; })
                               .Append(MoveTo(0.0f, 0.5f))
                               .SetLoops(2);
    tweens.CreateSequence().Append(inner).SetLoops(2, LoopType::Yoyo);
    StepSeconds(2.0);
    EXPECT_EQ(callbacks, 2);
    StepSeconds(0.6);  // back into the child's second loop, its first tween
    EXPECT_NEAR(value, 8.0f, 1e-3f);
    StepSeconds(0.5);  // back across the child's loop start, into its first loop's second tween
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    StepSeconds(0.9);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Sequence, CompleteRunsEverythingLeftToTheEnd) {
    SequenceHandle sequence = tweens.CreateSequence()
                                  .Append(MoveTo(10.0f, 1.0f))
                                  .AppendCallback([this] { events.push_back("middle"); })
                                  .Append(MoveTo(30.0f, 1.0f))
                                  .OnComplete([this] { events.push_back("done"); });
    StepSeconds(0.5);
    EXPECT_TRUE(sequence.Complete());
    EXPECT_EQ(value, 30.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "done"}));
}

TEST_F(Sequence, KillingASequenceKillsTheTweensItOwns) {
    TweenHandle inside = MoveTo(10.0f, 1.0f);
    inside.OnKill([this] { events.push_back("inside killed"); });
    SequenceHandle sequence = tweens.CreateSequence().Append(inside);
    StepSeconds(0.5);
    {
        SCOPED_TRACE("the sequence owns it: its own controls are ignored");
        inside.Kill();
        inside.Pause();
        EXPECT_TRUE(inside.IsActive());
        StepSeconds(0.25);
        EXPECT_NEAR(value, 7.5f, 1e-3f);
    }
    sequence.Kill();
    EXPECT_FALSE(inside.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"inside killed"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Sequence, TweenOfADestroyedTargetIsSkippedAndTheRestPlaysOn) {
    Probe* doomed = world->CreateObject("doomed")->AddComponent<Probe>();
    int doomedWrites = 0;
    TweenHandle doomedTween = tweens.FromTo<float>(
        doomed,
        [doomed, &doomedWrites](float _v) {
            doomed->value = _v;
            ++doomedWrites;
        },
        0.0f, 1.0f, 2.0f);
    SequenceHandle sequence = tweens.CreateSequence()
                                  .Append(doomedTween)
                                  .Join(MoveTo(10.0f, 2.0f))
                                  .OnComplete([this] { events.push_back("done"); });
    StepSeconds(0.5);
    world->Destroy(&doomed->gameObject());
    StepFrames(1);
    const int writesAtDeath = doomedWrites;
    StepSeconds(1.5);
    EXPECT_EQ(doomedWrites, writesAtDeath);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(Sequence, TimelineBoundToATargetDiesWithIt) {
    Probe* owner = world->CreateObject("owner")->AddComponent<Probe>();
    SequenceHandle sequence =
        tweens.CreateSequence(owner).Append(MoveTo(10.0f, 1.0f)).OnComplete([this] { events.push_back("done"); });
    StepSeconds(0.5);
    world->Destroy(&owner->gameObject());
    StepSeconds(1.0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_LT(value, 10.0f);
    EXPECT_TRUE(events.empty());
}

using SequenceDeathTest = Sequence;

TEST_F(SequenceDeathTest, MisuseIsAProgrammerError) {
    EXPECT_DEATH(tweens.CreateSequence().Append(MoveTo(1.0f, 1.0f).SetLoops(-1)), "loops forever");
    EXPECT_DEATH(
        {
            TweenHandle started = MoveTo(1.0f, 1.0f);
            StepFrames(1);
            tweens.CreateSequence().Append(started);
        },
        "fresh tween");
    EXPECT_DEATH(
        {
            SequenceHandle sequence = tweens.CreateSequence().AppendInterval(1.0f);
            StepFrames(1);
            sequence.AppendInterval(1.0f);
        },
        "before it starts");
    EXPECT_DEATH(
        {
            TweenHandle shared = MoveTo(1.0f, 1.0f);
            tweens.CreateSequence().Append(shared);
            tweens.CreateSequence().Append(shared);
        },
        "fresh tween");
}

}  // namespace
