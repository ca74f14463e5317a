#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/TransformShakes.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Transform;
using engine::TweenHandle;
using engine::Vec2;

namespace {

class TransformShakes : public tween_test::TweenFixture {
protected:
    // Shakes a fresh object's position from (30, 40) with the game's generator seeded, and
    // returns every frame's offset.
    std::vector<Vec2> ShakeTrace(std::uint64_t _seed) {
        engine::Random::Seed(_seed);
        Transform& t = world->CreateObject("shaken")->transform();
        t.localPosition = {30.0f, 40.0f};
        engine::ShakePosition(t, 0.5f, {20.0f, 10.0f}, 20);
        std::vector<Vec2> trace;
        for (int i = 0; i < 30; ++i) {
            StepFrames(1);
            trace.push_back(t.localPosition - Vec2{30.0f, 40.0f});
        }
        return trace;
    }
};

TEST_F(TransformShakes, ShakeIsTheSameForTheSameSeedAndDiffersForAnother) {
    const std::vector<Vec2> first = ShakeTrace(7), again = ShakeTrace(7), other = ShakeTrace(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(TransformShakes, ShakeStaysWithinItsStrengthAndEndsAtRest) {
    const std::vector<Vec2> trace = ShakeTrace(3);
    float largest = 0.0f;
    for (Vec2 offset : trace) {
        EXPECT_LE(std::fabs(offset.x), 20.0f + 1e-3f);
        EXPECT_LE(std::fabs(offset.y), 10.0f + 1e-3f);
        largest = std::max(largest, offset.Length());
    }
    EXPECT_GT(largest, 5.0f);
    EXPECT_EQ(trace.back(), (Vec2{0.0f, 0.0f}));
}

TEST_F(TransformShakes, EveryShakeAndPunchComesBackToWhereItStarted) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> make;
    } cases[] = {
        {"shake position", [](Transform& _t) { return ShakePosition(_t, 0.5f, {8.0f, 8.0f}); }},
        {"shake rotation", [](Transform& _t) { return ShakeRotation(_t, 0.5f, 50.0f, 60); }},
        {"shake scale", [](Transform& _t) { return ShakeScale(_t, 0.5f, {0.3f, 0.3f}, 10, 90.0f, false); }},
        {"punch position", [](Transform& _t) { return PunchPosition(_t, {0.0f, 30.0f}, 0.5f); }},
        {"punch rotation", [](Transform& _t) { return PunchRotation(_t, 15.0f, 0.5f); }},
        {"punch scale", [](Transform& _t) { return PunchScale(_t, {0.5f, 0.5f}, 0.5f, 6, 0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = world->CreateObject("shaken")->transform();
        t.localPosition = {3.0f, 4.0f};
        t.localRotation = 10.0f;
        t.localScale = {1.5f, 1.5f};
        bool moved = false;
        c.make(t).OnUpdate([&] {
            moved = moved || t.localPosition != Vec2{3.0f, 4.0f} || t.localRotation != 10.0f ||
                    t.localScale != Vec2{1.5f, 1.5f};
        });
        StepSeconds(0.5);
        EXPECT_TRUE(moved);
        EXPECT_EQ(t.localPosition, (Vec2{3.0f, 4.0f}));
        EXPECT_EQ(t.localRotation, 10.0f);
        EXPECT_EQ(t.localScale, (Vec2{1.5f, 1.5f}));
    }
}

TEST_F(TransformShakes, CompletingAShakePutsItBackAtOnce) {
    Transform& camera = world->CreateObject("camera")->transform();
    camera.localPosition = {5.0f, 5.0f};
    engine::ShakePosition(camera, 1.0f, {30.0f, 30.0f}, 30);
    StepSeconds(0.3);
    EXPECT_NE(camera.localPosition, (Vec2{5.0f, 5.0f}));
    EXPECT_EQ(tweens.Complete(&camera.gameObject()), 1);
    EXPECT_EQ(camera.localPosition, (Vec2{5.0f, 5.0f}));
}

}  // namespace
