#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh2D.h"
#include "engine/render/Screen.h"
#include "tests/support/WorldFixture.h"

namespace render_testing {

// A world with a camera at the origin on a screen of the design size (one pixel per unit), put back
// to the default screen size afterwards.
class RenderFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(2048, 1152);
        camera = world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
    }
    void TearDown() override { engine::Screen::SetSize(2048, 1152); }

    engine::GameObject* Make(const char* _name, engine::Vec2 _position = {}) {
        engine::GameObject* object = world->CreateObject(_name);
        object->transform().localPosition = _position;
        return object;
    }

    engine::Camera2D* camera = nullptr;
};

// Area covered by triangles, counting each one once (overlaps count twice).
inline float TriangleArea(engine::Vec2 _a, engine::Vec2 _b, engine::Vec2 _c) {
    return 0.5f * std::fabs((_b.x - _a.x) * (_c.y - _a.y) - (_b.y - _a.y) * (_c.x - _a.x));
}

inline float MeshArea(const engine::Mesh2D& _mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < _mesh.indices.size(); i += 3)
        area += TriangleArea(_mesh.vertices[_mesh.indices[i]].position, _mesh.vertices[_mesh.indices[i + 1]].position,
                             _mesh.vertices[_mesh.indices[i + 2]].position);
    return area;
}

// The screen rectangle around a run of vertices (x, y of the top-left corner in Rect's fields).
inline engine::Rect ScreenBox(std::span<const engine::DrawVertex> _vertices) {
    engine::Vec2 low = _vertices.front().position, high = low;
    for (const auto& v : _vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

inline void ExpectNear(engine::Vec2 _actual, engine::Vec2 _expected, float _tolerance = 1e-3f) {
    EXPECT_NEAR(_actual.x, _expected.x, _tolerance);
    EXPECT_NEAR(_actual.y, _expected.y, _tolerance);
}

inline void ExpectNear(engine::Color _actual, engine::Color _expected, float _tolerance = 1e-5f) {
    EXPECT_NEAR(_actual.r, _expected.r, _tolerance);
    EXPECT_NEAR(_actual.g, _expected.g, _tolerance);
    EXPECT_NEAR(_actual.b, _expected.b, _tolerance);
    EXPECT_NEAR(_actual.a, _expected.a, _tolerance);
}

inline void ExpectNear(engine::Rect _actual, engine::Rect _expected, float _tolerance = 1e-3f) {
    EXPECT_NEAR(_actual.x, _expected.x, _tolerance);
    EXPECT_NEAR(_actual.y, _expected.y, _tolerance);
    EXPECT_NEAR(_actual.width, _expected.width, _tolerance);
    EXPECT_NEAR(_actual.height, _expected.height, _tolerance);
}

}  // namespace render_testing
