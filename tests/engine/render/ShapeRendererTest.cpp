#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/FrameRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;
using render_testing::ScreenBox;

namespace {

class ShapeRendererTest : public render_testing::RenderFixture {
protected:
    DrawList list;
};

TEST_F(ShapeRendererTest, VertexColoursAreTintedAndBlinkIsFlatWhiteWithTheAlpha) {
    const Color vertex{0.5f, 0.25f, 1.0f, 0.8f};
    struct Case {
        const char* name;
        Color tint;
        bool blink;
        Color expected;
    };
    const Case cases[] = {
        {"untinted", Color::White(), false, vertex},
        {"tinted and faded", {0.5f, 1.0f, 0.5f, 0.5f}, false, {0.25f, 0.25f, 0.5f, 0.4f}},
        {"blink ignores the tint's colour", {0.2f, 0.3f, 0.4f, 1.0f}, true, {1, 1, 1, 0.8f}},
        {"blink keeps the faded alpha", {0.2f, 0.3f, 0.4f, 0.5f}, true, {1, 1, 1, 0.4f}},
        {"fully faded", Color::Clear(), false, {0.5f, 0.25f, 1.0f, 0.0f}},
    };
    auto* shape = Make("shape")->AddComponent<ShapeRenderer>();
    shape->AddCircle({0, 0}, 20, vertex);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shape->color = c.tint;
        shape->blink = c.blink;
        FrameRenderer::Build(*world, list);
        ASSERT_FALSE(list.vertices.empty());
        for (const DrawVertex& v : list.vertices) ExpectNear(v.color, c.expected);
    }
}

TEST_F(ShapeRendererTest, RedrawsAfterAnythingThatMovesOrRecoloursIt) {
    // The screen copy is cached between frames; after each change the frame must match the shape
    // projected afresh through the camera.
    GameObject* parent = Make("parent");
    auto* shape = Make("shape")->AddComponent<ShapeRenderer>();
    shape->transform().SetParent(&parent->transform(), false);
    shape->AddRect({0, 0, 10, 10}, Color::Hex(0x40c0ff, 0.9f));
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"object moved", [&] { shape->transform().localPosition = {30, 0}; }},
        {"object turned", [&] { shape->transform().localRotation = 30; }},
        {"object scaled", [&] { shape->transform().localScale = {2, 1}; }},
        {"parent moved", [&] { parent->transform().localPosition = {0, -40}; }},
        {"camera moved", [&] { camera->transform().localPosition = {15, 15}; }},
        {"camera zoomed", [&] { camera->zoom = 1.5f; }},
        {"screen resized", [&] { Screen::SetSize(1280, 720); }},
        {"tint changed", [&] { shape->color = Color::Hex(0x808080, 0.5f); }},
        {"blink set", [&] { shape->blink = true; }},
        {"blink cleared", [&] { shape->blink = false; }},
        {"shape added", [&] { shape->AddCircle({50, 50}, 5, Color::Hex(0xff0000)); }},
    };
    FrameRenderer::Build(*world, list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        FrameRenderer::Build(*world, list);
        const Mesh2D& mesh = shape->Mesh();
        ASSERT_EQ(list.vertices.size(), mesh.indices.size());
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            const MeshVertex& local = mesh.vertices[mesh.indices[i]];
            ExpectNear(list.vertices[i].position, camera->WorldToScreen(shape->transform().TransformPoint(local.position)), 1e-2f);
            const Color expected = shape->blink ? Color{1, 1, 1, local.color.a * shape->color.a} : local.color * shape->color;
            ExpectNear(list.vertices[i].color, expected);
        }
    }
}

TEST_F(ShapeRendererTest, ClearRemovesEveryShapeAndNewOnesDrawAgain) {
    auto* shape = Make("shape")->AddComponent<ShapeRenderer>();
    shape->AddRect({0, 0, 10, 10}, Color::White()).AddRing({0, 0}, 5, 8, Color::White());
    FrameRenderer::Build(*world, list);
    EXPECT_GT(list.vertices.size(), 6u);
    shape->Clear();
    FrameRenderer::Build(*world, list);
    EXPECT_TRUE(list.vertices.empty());
    shape->AddRect({0, 0, 10, 10}, Color::White());
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.vertices.size(), 6u);
}

TEST_F(ShapeRendererTest, BoundsFollowTheTransformForCulling) {
    GameObject* object = Make("shape", {100, 50});
    object->transform().localScale = {-2, 3};
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->AddRect({0, 0, 10, 10}, Color::White());
    const std::optional<Rect> bounds = shape->WorldBounds();
    ASSERT_TRUE(bounds.has_value());
    ExpectNear(*bounds, {80, 50, 20, 30});
}

}  // namespace
