#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/VibrationPath.h"

using engine::RandomStream;
using engine::Vec2;
using engine::VibrationPath;

namespace {

TEST(VibrationPath, ShakeWithoutRandomnessSwingsBackAndForthOnOneLine) {
    RandomStream random(11);
    const VibrationPath path = VibrationPath::Shake({10.0f, 10.0f}, 1.0f, 8, 0.0f, false, random);
    const auto& points = path.Waypoints();
    ASSERT_EQ(points.size(), 8u);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i].x, -points[i - 1].x, 1e-3f);
        EXPECT_NEAR(points[i].y, -points[i - 1].y, 1e-3f);
        EXPECT_NEAR(points[i].Length(), 10.0f, 1e-3f);
    }
    EXPECT_EQ(points.back(), (Vec2{0.0f, 0.0f}));
}

TEST(VibrationPath, FadingShakeShrinksTowardsTheEnd) {
    RandomStream random(5);
    const VibrationPath path = VibrationPath::Shake({10.0f, 10.0f}, 1.0f, 10, 90.0f, true, random);
    const auto& points = path.Waypoints();
    for (std::size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(points[i].Length(), points[i - 1].Length());
    }
}

TEST(VibrationPath, PunchSwingsOutThenBackByItsElasticity) {
    struct Case {
        float elasticity;
        float firstBackSwing;
    } cases[] = {{1.0f, -7.5f}, {0.5f, -3.75f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elasticity);
        const VibrationPath path = VibrationPath::Punch({10.0f, 0.0f}, 1.0f, 5, c.elasticity);
        const auto& points = path.Waypoints();
        ASSERT_EQ(points.size(), 5u);
        EXPECT_EQ(points[0].x, 10.0f);
        EXPECT_NEAR(points[1].x, c.firstBackSwing, 1e-4f);
        EXPECT_NEAR(points[2].x, 5.0f, 1e-4f);
        EXPECT_EQ(points.back(), (Vec2{0.0f, 0.0f}));
        for (const Vec2& p : points) EXPECT_GE(p.x, -10.0f * c.elasticity);
    }
}

TEST(VibrationPath, AtWalksTheWaypointsInEqualSlices) {
    const VibrationPath path = VibrationPath::Punch({8.0f, 0.0f}, 1.0f, 4, 1.0f);
    // Four waypoints, one per quarter: 8, -16/3, 8/3, 0.
    EXPECT_EQ(path.At(0.0f), (Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(path.At(0.125f).x, 4.0f, 1e-4f);
    EXPECT_NEAR(path.At(0.25f).x, 8.0f, 1e-4f);
    EXPECT_NEAR(path.At(0.375f).x, (8.0f - 16.0f / 3.0f) / 2.0f, 1e-4f);
    EXPECT_EQ(path.At(1.0f), (Vec2{0.0f, 0.0f}));
}

TEST(VibrationPath, SillyCountsStayBounded) {
    RandomStream random(1);
    EXPECT_EQ(VibrationPath::Shake({1.0f, 1.0f}, 0.0f, 10, 90.0f, true, random).Waypoints().size(), 2u);
    EXPECT_EQ(VibrationPath::Punch({1.0f, 1.0f}, 1e6f, 1000000, 1.0f).Waypoints().size(), 1000u);
}

}  // namespace
