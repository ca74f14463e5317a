#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Ease;
using engine::Transform;
using engine::TweenHandle;
using engine::Vec2;

namespace {

void ExpectNear(Vec2 _actual, Vec2 _expected, float _tolerance = 1e-3f) {
    EXPECT_NEAR(_actual.x, _expected.x, _tolerance);
    EXPECT_NEAR(_actual.y, _expected.y, _tolerance);
}

class TransformTweens : public tween_test::TweenFixture {
protected:
    TransformTweens() {
        parent.localPosition = {100.0f, 50.0f};
        parent.localScale = {2.0f, 2.0f};
        child.localPosition = {10.0f, 20.0f};
    }

    Transform& parent = world->CreateObject("parent")->transform();
    Transform& child = world->CreateObject("child", &parent)->transform();
};

TEST_F(TransformTweens, EachShortcutDrivesItsPropertyFromWhereItStartsToTheEnd) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> make;
        std::function<Vec2(const Transform&)> read;
        Vec2 expectedHalfway;
        Vec2 expectedEnd;
    } cases[] = {
        {"move (world)", [](Transform& _t) { return TweenMove(_t, {0.0f, 0.0f}, 1.0f); },
         [](const Transform& _t) { return _t.GetPosition(); }, {60.0f, 45.0f}, {0.0f, 0.0f}},
        {"move x (world)", [](Transform& _t) { return TweenMoveX(_t, 0.0f, 1.0f); },
         [](const Transform& _t) { return _t.GetPosition(); }, {60.0f, 90.0f}, {0.0f, 90.0f}},
        {"move y (world)", [](Transform& _t) { return TweenMoveY(_t, 0.0f, 1.0f); },
         [](const Transform& _t) { return _t.GetPosition(); }, {120.0f, 45.0f}, {120.0f, 0.0f}},
        {"local move", [](Transform& _t) { return TweenLocalMove(_t, {0.0f, 0.0f}, 1.0f); },
         [](const Transform& _t) { return _t.localPosition; }, {5.0f, 10.0f}, {0.0f, 0.0f}},
        {"local move x", [](Transform& _t) { return TweenLocalMoveX(_t, 30.0f, 1.0f); },
         [](const Transform& _t) { return _t.localPosition; }, {20.0f, 20.0f}, {30.0f, 20.0f}},
        {"local move y", [](Transform& _t) { return TweenLocalMoveY(_t, 30.0f, 1.0f); },
         [](const Transform& _t) { return _t.localPosition; }, {10.0f, 25.0f}, {10.0f, 30.0f}},
        {"scale", [](Transform& _t) { return TweenScale(_t, Vec2{3.0f, 5.0f}, 1.0f); },
         [](const Transform& _t) { return _t.localScale; }, {2.0f, 3.0f}, {3.0f, 5.0f}},
        {"uniform scale", [](Transform& _t) { return TweenScale(_t, 0.0f, 1.0f); },
         [](const Transform& _t) { return _t.localScale; }, {0.5f, 0.5f}, {0.0f, 0.0f}},
        {"local rotate", [](Transform& _t) { return TweenLocalRotate(_t, 360.0f, 1.0f); },
         [](const Transform& _t) { return Vec2{_t.localRotation, 0.0f}; }, {180.0f, 0.0f}, {360.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child.localPosition = {10.0f, 20.0f};
        child.localScale = {1.0f, 1.0f};
        child.localRotation = 0.0f;
        c.make(child).SetEase(Ease::Linear);
        StepSeconds(0.5);
        ExpectNear(c.read(child), c.expectedHalfway);
        StepSeconds(0.5);
        ExpectNear(c.read(child), c.expectedEnd);
    }
}

TEST_F(TransformTweens, WorldRotationIsTweenedUnderARotatedParent) {
    parent.localRotation = 30.0f;
    TweenRotate(child, 90.0f, 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(child.GetRotation(), 60.0f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(child.GetRotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(child.localRotation, 60.0f, 1e-3f);
}

TEST_F(TransformTweens, XAndYTweensRunSideBySide) {
    TweenLocalMoveX(child, 0.0f, 1.0f);
    TweenLocalMoveY(child, 0.0f, 0.5f).SetDelay(0.25f);
    StepSeconds(1.0);
    ExpectNear(child.localPosition, {0.0f, 0.0f});
}

TEST_F(TransformTweens, JumpHopsOverTheLineAndLandsOnTheEnd) {
    Transform& jumper = world->CreateObject("jumper")->transform();
    TweenJump(jumper, {100.0f, 0.0f}, 40.0f, 2, 1.0f);
    StepSeconds(0.25);
    ExpectNear(jumper.GetPosition(), {25.0f, 40.0f});
    StepSeconds(0.25);
    ExpectNear(jumper.GetPosition(), {50.0f, 0.0f});
    StepSeconds(0.15);
    ExpectNear(jumper.GetPosition(), {65.0f, 4.0f * 40.0f * 0.3f * 0.7f});
    StepSeconds(0.35);
    ExpectNear(jumper.GetPosition(), {100.0f, 0.0f});
}

TEST_F(TransformTweens, ShortcutsAreBoundToTheObject) {
    TweenHandle move = TweenLocalMove(child, {0.0f, 0.0f}, 1.0f);
    TweenHandle scale = TweenScale(child, 2.0f, 1.0f);
    EXPECT_EQ(tweens.Complete(&child.gameObject()), 2);
    ExpectNear(child.localPosition, {0.0f, 0.0f});
    ExpectNear(child.localScale, {2.0f, 2.0f});

    TweenHandle late = TweenLocalMove(child, {5.0f, 5.0f}, 1.0f);
    world->Destroy(&parent.gameObject());
    StepFrames(2);
    EXPECT_FALSE(late.IsActive());
}

}  // namespace
