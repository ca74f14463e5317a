#include "engine/render/Triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    std::vector<Vec2> points;
    float area;
    std::size_t triangles;  // n - 2 for a simple polygon
};

std::vector<Vec2> Star(int _tips, float _outer, float _inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * _tips; ++i)
        points.push_back(Vec2{i % 2 == 0 ? _outer : _inner, 0.0f}.Rotated(180.0f * static_cast<float>(i) / _tips));
    return points;
}

std::vector<Vec2> Reversed(std::vector<Vec2> _points) {
    std::reverse(_points.begin(), _points.end());
    return _points;
}

const std::vector<Vec2> LShape{{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 40}, {0, 40}};

TEST(Triangulate, TrianglesCoverExactlyThePolygonArea) {
    const std::vector<Vec2> star = Star(5, 100.0f, 40.0f);
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100.0f, 2},
        {"convex hexagon", {{0, 0}, {20, -10}, {40, 0}, {40, 20}, {20, 30}, {0, 20}}, 1200.0f, 4},
        {"L shape", LShape, 600.0f, 4},
        {"L shape clockwise", Reversed(LShape), 600.0f, 4},
        {"U shape", {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 700.0f, 6},
        {"comb with a notch reaching past the middle", {{0, 0}, {50, 0}, {50, 10}, {5, 10}, {5, 20}, {50, 20}, {50, 30}, {0, 30}},
         1050.0f, 6},
        {"five-pointed star", star, std::fabs(SignedArea(star)), 8},
        // Collinear points may be kept as corners of thin-free triangles or dropped; either way no sliver.
        {"square with collinear midpoints", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}}, 100.0f, 4},
        {"repeated points", {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}}, 100.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> indices = Triangulate(c.points);
        ASSERT_EQ(indices.size(), c.triangles * 3);
        float covered = 0.0f;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::vector<Vec2> triangle{c.points[indices[i]], c.points[indices[i + 1]], c.points[indices[i + 2]]};
            const float area = SignedArea(triangle);
            EXPECT_GT(area, 0.0f) << "triangle " << i / 3 << " is not counter-clockwise";
            covered += area;
        }
        EXPECT_NEAR(covered, c.area, c.area * 1e-5f);
        EXPECT_NEAR(std::fabs(SignedArea(c.points)), c.area, c.area * 1e-5f);
    }
}

TEST(Triangulate, ConcaveFillStaysInsideTheOutline) {
    // The centroid of every triangle of the L lies inside the L, never in its missing corner.
    const std::vector<std::uint32_t> indices = Triangulate(LShape);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 centroid = (LShape[indices[i]] + LShape[indices[i + 1]] + LShape[indices[i + 2]]) / 3.0f;
        EXPECT_FALSE(centroid.x > 10.0f && centroid.y > 10.0f) << "triangle " << i / 3 << " fills the notch";
    }
}

TEST(Triangulate, DegenerateInputGivesNoTriangles) {
    const std::vector<Vec2> cases[] = {{}, {{1, 1}}, {{0, 0}, {5, 5}}, {{0, 0}, {5, 0}, {10, 0}}, {{3, 3}, {3, 3}, {3, 3}}};
    for (const auto& points : cases) EXPECT_TRUE(Triangulate(points).empty());
}

TEST(Triangulate, SelfIntersectingOutlineEndsWithoutHanging) {
    engine::LogCapture log;
    const std::vector<Vec2> bowtie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const std::vector<std::uint32_t> indices = Triangulate(bowtie);
    EXPECT_EQ(indices.size() % 3, 0u);
    EXPECT_LE(indices.size(), 6u);
    for (const std::uint32_t index : indices) EXPECT_LT(index, bowtie.size());
}

}  // namespace
