#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::TweenHandle;

namespace {

class Probe : public engine::Component {
public:
    float value = 0.0f;
};

// Makes a tween in its first Update and records the driven value in every Update and LateUpdate.
class Animator : public engine::Component {
public:
    std::vector<float> seenInUpdate, seenInLateUpdate;
    float value = 0.0f;

protected:
    void Update() override {
        if (!made) {
            made = true;
            GetWorld().System<engine::TweenSystem>()
                .FromTo<float>(this, [this](float _v) { value = _v; }, 0.0f, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
        }
        seenInUpdate.push_back(value);
    }
    void LateUpdate() override { seenInLateUpdate.push_back(value); }

private:
    bool made = false;
};

class TweenSystem : public tween_test::TweenFixture {};

TEST_F(TweenSystem, TweenMadeDuringAFrameFirstMovesOnTheNextFrameBeforeLateUpdate) {
    auto* animator = world->CreateObject("animator")->AddComponent<Animator>();
    StepFrames(3);
    ASSERT_EQ(animator->seenInUpdate.size(), 3u);
    // Frame 1 makes it and it holds still; frame 2 moves it after Update and before LateUpdate.
    EXPECT_EQ(animator->seenInLateUpdate[0], 0.0f);
    EXPECT_EQ(animator->seenInUpdate[1], 0.0f);
    EXPECT_NEAR(animator->seenInLateUpdate[1], 1.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(animator->seenInUpdate[2], 1.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(animator->seenInLateUpdate[2], 2.0f / 60.0f, 1e-5f);
}

TEST_F(TweenSystem, TweenMadeInACallbackWaitsForTheNextFrame) {
    float second = -1.0f;
    Linear(0.0f, 1.0f, 0.5f).OnComplete([&] {
        tweens.FromTo<float>(nullptr, [&](float _v) { second = _v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    StepSeconds(0.5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, -1.0f);
    StepFrames(1);
    EXPECT_NEAR(second, 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenSystem, AFreshTweenCompletesAtOnce) {
    TweenHandle tween = Linear(0.0f, 5.0f, 0.2f);
    EXPECT_TRUE(tween.Complete());
    EXPECT_EQ(value, 5.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenSystem, AdvancesTweensInCreationOrder) {
    std::vector<char> order;
    for (char name : {'a', 'b', 'c'})
        Linear(0.0f, 1.0f, 1.0f).OnUpdate([&order, name] { order.push_back(name); });
    StepFrames(2);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'a', 'b', 'c'}));
}

TEST_F(TweenSystem, OperationsByTargetTouchOnlyThatTargetsTweens) {
    Probe* a = world->CreateObject("a")->AddComponent<Probe>();
    Probe* b = world->CreateObject("b")->AddComponent<Probe>();
    auto tweenOf = [&](Probe* _p) {
        return tweens.FromTo<float>(_p, [_p](float _v) { _p->value = _v; }, 0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
    };
    TweenHandle a1 = tweenOf(a), a2 = tweenOf(a), b1 = tweenOf(b);
    StepSeconds(0.25);

    EXPECT_EQ(tweens.Pause(a), 2);
    StepSeconds(0.25);
    EXPECT_NEAR(a->value, 0.25f, 1e-3f);
    EXPECT_NEAR(b->value, 0.5f, 1e-3f);
    EXPECT_EQ(tweens.TogglePause(a), 2);
    EXPECT_TRUE(a1.IsPlaying());

    EXPECT_EQ(tweens.Complete(a), 2);
    EXPECT_EQ(a->value, 1.0f);
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_TRUE(tweens.IsTweening(b));

    TweenHandle a3 = tweenOf(a);
    EXPECT_EQ(tweens.Kill(a), 1);
    EXPECT_FALSE(a3.IsActive());
    EXPECT_TRUE(b1.IsPlaying());
    EXPECT_EQ(tweens.Kill(nullptr), 0);
}

TEST_F(TweenSystem, KillAllEndsEveryTween) {
    TweenHandle first = Linear(0.0f, 1.0f, 1.0f), second = Linear(0.0f, 2.0f, 1.0f);
    tweens.KillAll(true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_FALSE(first.IsActive() || second.IsActive());
}

}  // namespace
