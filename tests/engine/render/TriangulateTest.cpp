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

// The bounding boxes of the triangles, added up: what a software rasteriser visits.
float BoxArea(const std::vector<Vec2>& _points, const std::vector<std::uint32_t>& _indices) {
    float total = 0.0f;
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        const Vec2 a = _points[_indices[i]], b = _points[_indices[i + 1]], c = _points[_indices[i + 2]];
        total += (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})) * (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}));
    }
    return total;
}

TEST(TriangulateConvex, CrossesTheShapeInTrianglesWhoseBoxesStayCloseToThem) {
    std::vector<Vec2> circle, ellipse;
    for (int i = 0; i < 64; ++i) circle.push_back(Vec2{100.0f, 0.0f}.Rotated(360.0f * static_cast<float>(i) / 64.0f));
    for (int i = 0; i < 40; ++i) {
        const Vec2 p = Vec2{1.0f, 0.0f}.Rotated(360.0f * static_cast<float>(i) / 40.0f);
        ellipse.push_back({p.x * 300.0f, p.y * 40.0f});
    }
    const struct {
        const char* name;
        std::vector<Vec2> points;
    } cases[] = {{"circle", circle}, {"wide ellipse", ellipse}, {"hexagon", {{0, 0}, {20, -10}, {40, 0}, {40, 20}, {20, 30}, {0, 20}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> indices = TriangulateConvex(c.points);
        ASSERT_EQ(indices.size(), (c.points.size() - 2) * 3);
        float covered = 0.0f;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const float area = SignedArea(std::vector<Vec2>{c.points[indices[i]], c.points[indices[i + 1]], c.points[indices[i + 2]]});
            EXPECT_GT(area, 0.0f) << "triangle " << i / 3 << " is not counter-clockwise";
            covered += area;
            // Two in a row sharing an edge could pass for a rectangle.
            if (i >= 3) {
                int shared = 0;
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b) shared += indices[i + a] == indices[i - 3 + b];
                EXPECT_LE(shared, 1) << "triangles " << i / 3 - 1 << " and " << i / 3 << " share an edge";
            }
        }
        const float area = SignedArea(c.points);
        EXPECT_NEAR(covered, area, area * 1e-4f);
        EXPECT_LT(BoxArea(c.points, indices), 2.5f * area);
    }
    // A fan from the centre visits several times the circle's area.
    std::vector<Vec2> withCenter = circle;
    withCenter.push_back({0, 0});
    std::vector<std::uint32_t> fan;
    for (std::uint32_t i = 0; i < 64; ++i) fan.insert(fan.end(), {64u, i, (i + 1) % 64});
    EXPECT_GT(BoxArea(withCenter, fan), 5.0f * SignedArea(circle));
}

TEST(TriangulateConvex, TrianglesAndQuadsAreFansFromTheFirstCorner) {
    EXPECT_EQ(TriangulateConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(TriangulateConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
              (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_TRUE(TriangulateConvex(std::vector<Vec2>{{0, 0}, {1, 0}}).empty());
}

}  // namespace
