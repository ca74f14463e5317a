#include "engine/render/Tessellation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;
using render_testing::MeshArea;

namespace {

TEST(Tessellation, FilledShapesCoverTheirArea) {
    struct Case {
        const char* name;
        std::function<void(Mesh2D&)> build;
        float area;
        float tolerance;  // relative: curves are chords within half a unit of the outline
    };
    const Case cases[] = {
        {"rect", [](Mesh2D& m) { FillRect(m, {10, 20, 30, 40}, Color::White()); }, 1200.0f, 1e-6f},
        {"rounded rect", [](Mesh2D& m) { FillRoundedRect(m, {0, 0, 200, 100}, 20, Color::White()); },
         200.0f * 100.0f - (4.0f - Pi) * 400.0f, 2e-3f},
        {"rounded rect radius clamped to a capsule", [](Mesh2D& m) { FillRoundedRect(m, {0, 0, 200, 100}, 80, Color::White()); },
         100.0f * 100.0f + Pi * 2500.0f, 1e-2f},
        {"circle", [](Mesh2D& m) { FillEllipse(m, {5, 5}, {100, 100}, Color::White()); }, Pi * 10000.0f, 1e-2f},
        {"ellipse", [](Mesh2D& m) { FillEllipse(m, {0, 0}, {200, 50}, Color::White()); }, Pi * 200.0f * 50.0f, 1e-2f},
        {"ring", [](Mesh2D& m) { FillArc(m, {0, 0}, 50, 100, 0, 360, Color::White()); }, Pi * (10000.0f - 2500.0f), 1e-2f},
        {"quarter pie", [](Mesh2D& m) { FillArc(m, {0, 0}, 0, 100, 45, 90, Color::White()); }, Pi * 10000.0f / 4.0f, 1e-2f},
        {"clockwise half band", [](Mesh2D& m) { FillArc(m, {0, 0}, 100, 50, 0, -180, Color::White()); },
         Pi * (10000.0f - 2500.0f) / 2.0f, 1e-2f},
        {"concave polygon",
         [](Mesh2D& m) {
             const std::vector<Vec2> arrow{{0, 0}, {20, 10}, {40, 0}, {20, 40}};
             FillPolygon(m, arrow, Color::White());
         },
         600.0f, 1e-6f},
        {"straight line", [](Mesh2D& m) { StrokePolyline(m, std::vector<Vec2>{{0, 0}, {50, 0}, {100, 0}}, 4, Color::White(), false); },
         400.0f, 1e-6f},
        {"square outline with mitred corners",
         [](Mesh2D& m) { StrokePolyline(m, RectPoints({0, 0, 100, 60}), 10, Color::White(), true); },
         110.0f * 70.0f - 90.0f * 50.0f, 1e-5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh2D mesh;
        c.build(mesh);
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_NEAR(MeshArea(mesh), c.area, c.area * c.tolerance);
    }
}

TEST(Tessellation, CurvesStayCloseToTheirRadius) {
    for (const float radius : {2.0f, 30.0f, 500.0f, 5000.0f}) {
        SCOPED_TRACE(radius);
        const std::vector<Vec2> points = EllipsePoints({0, 0}, {radius, radius});
        for (const Vec2 p : points) EXPECT_NEAR(p.Length(), radius, 1e-3f * radius);
        // The middle of each chord is within half a unit of the circle.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 middle = (points[i] + points[(i + 1) % points.size()]) * 0.5f;
            EXPECT_LE(radius - middle.Length(), 0.5f + 1e-3f);
        }
    }
}

TEST(Tessellation, SharpTurnsGetRoundJoinsThatStayWithinHalfTheWidth) {
    // A hairpin: a mitre would shoot far past the turn; a round join keeps to the pen's radius.
    const std::vector<Vec2> hairpin{{0, 0}, {100, 0}, {0, 4}};
    Mesh2D mesh;
    StrokePolyline(mesh, hairpin, 10, Color::White(), false);
    const Rect bounds = mesh.Bounds();
    EXPECT_LE(bounds.x + bounds.width, 100.0f + 5.0f + 1e-3f);
    EXPECT_GE(bounds.x + bounds.width, 100.0f + 5.0f - 0.5f);
    // A right angle is mitred: its outer corner reaches the square's corner.
    Mesh2D corner;
    StrokePolyline(corner, std::vector<Vec2>{{0, 0}, {100, 0}, {100, 100}}, 10, Color::White(), false);
    ExpectNear(corner.Bounds(), {0, -5, 105, 105});
}

TEST(Tessellation, GradientsBlendAcrossTheShapeBounds) {
    const Color start = Color::Hex(0x000000), end = Color::Hex(0xffffff, 0.5f);
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Mesh2D mesh;
        FillRect(mesh, {0, 0, 5, 5}, Color::Hex(0x123456));  // an earlier shape keeps its colour
        FillEllipse(mesh, {0, 60}, {50, 30}, horizontal ? Fill::Horizontal(start, end) : Fill::Vertical(start, end));
        EXPECT_EQ(mesh.vertices[0].color, Color::Hex(0x123456));
        float low = 1e9f, high = -1e9f;
        for (std::size_t i = 4; i < mesh.vertices.size(); ++i) {
            const Vec2 p = mesh.vertices[i].position;
            low = std::min(low, horizontal ? p.x : p.y);
            high = std::max(high, horizontal ? p.x : p.y);
        }
        EXPECT_GT(high - low, 50.0f);
        for (std::size_t i = 4; i < mesh.vertices.size(); ++i) {
            const Vec2 p = mesh.vertices[i].position;
            const float t = ((horizontal ? p.x : p.y) - low) / (high - low);
            ExpectNear(mesh.vertices[i].color, Color::Lerp(start, end, t), 1e-4f);
        }
    }
}

}  // namespace
