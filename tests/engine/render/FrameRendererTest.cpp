#include "engine/render/FrameRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;
using render_testing::ScreenBox;

namespace {

// A screen-space renderer: one triangle in pixels, no bounds.
class ScreenMark : public Renderer {
public:
    RenderSpace Space() const override { return RenderSpace::Screen; }
    void Draw(DrawList& _list, const Camera2D&) const override {
        _list.AddTriangle({{0, 0}, color, {}}, {{10, 0}, color, {}}, {{0, 10}, color, {}});
    }
};

// A world renderer that reports no bounds: the frame renderer cannot cull it.
class UnboundedMark : public Renderer {
public:
    void Draw(DrawList& _list, const Camera2D&) const override {
        _list.AddTriangle({{-50, -50}, color, {}}, {{-40, -50}, color, {}}, {{-50, -40}, color, {}});
    }
};

class FrameRendererTest : public render_testing::RenderFixture {
protected:
    ShapeRenderer* Square(const char* _name, Vec2 _position, Color _color, float _side = 10.0f) {
        auto* shape = Make(_name, _position)->AddComponent<ShapeRenderer>();
        shape->AddRect({0, 0, _side, _side}, _color);
        return shape;
    }

    // The first colour of each run of six vertices (one square each), in draw order.
    std::vector<Color> SquareColours() const {
        std::vector<Color> colours;
        for (std::size_t i = 0; i < list.vertices.size(); i += 6) colours.push_back(list.vertices[i].color);
        return colours;
    }

    DrawList list;
};

TEST_F(FrameRendererTest, ProjectsThroughTheMainCameraAtTheScreenSize) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        float zoom;
        Rect expected;  // screen pixels: top-left x, y, width, height
        bool keepDesignWidth = false;
    };
    // A 40 × 20 rect whose lower-left corner is at (300, 250), seen by a camera at (100, 50).
    const Case cases[] = {
        {"design size", 2048, 1152, 1.0f, {1224, 356, 40, 20}},
        {"half size", 1024, 576, 1.0f, {612, 178, 20, 10}},
        {"half size zoomed in", 1024, 576, 2.0f, {712, 68, 40, 20}},
        {"wider screen shows more sideways", 1280, 576, 1.0f, {740, 178, 20, 10}},
        {"narrower screen loses the sides", 1024, 768, 1.0f, {645.333f, 237.333f, 26.667f, 13.333f}},
        {"narrower screen kept to the design width draws smaller", 1024, 768, 1.0f, {612, 274, 20, 10}, true},
        {"a wide screen is not changed by keeping the width", 1280, 576, 1.0f, {740, 178, 20, 10}, true},
    };
    camera->transform().localPosition = {100, 50};
    Make("rect", {300, 250})->AddComponent<ShapeRenderer>()->AddRect({0, 0, 40, 20}, Color::White());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenWidth, c.screenHeight);
        camera->zoom = c.zoom;
        camera->keepDesignWidth = c.keepDesignWidth;
        FrameRenderer::Build(*world, list);
        EXPECT_EQ(list.width, c.screenWidth);
        EXPECT_EQ(list.height, c.screenHeight);
        ASSERT_EQ(list.vertices.size(), 6u);
        ExpectNear(ScreenBox(list.vertices), c.expected);
        // The world's lower-left corner is the screen's bottom-left of the box (y down).
        ExpectNear(camera->WorldToScreen({300, 250}), {c.expected.x, c.expected.y + c.expected.height});
    }
}

TEST_F(FrameRendererTest, FollowsRotationScaleAndParents) {
    GameObject* parent = Make("parent", {100, 0});
    parent->transform().localScale = {2, 2};
    GameObject* child = Make("child");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().localPosition = {10, 0};
    child->transform().localRotation = 90;
    child->AddComponent<ShapeRenderer>()->AddRect({0, 0, 5, 1}, Color::White());
    FrameRenderer::Build(*world, list);
    ASSERT_EQ(list.vertices.size(), 6u);
    // Local (5, 0) → turned (0, 5) → scaled (0, 10) → plus the child's scaled offset (20, 0) and the
    // parent's (100, 0) = world (120, 10).
    const Vec2 corner = camera->WorldToScreen({120, 10});
    EXPECT_TRUE(std::any_of(list.vertices.begin(), list.vertices.end(),
                            [&](const DrawVertex& v) { return Vec2::Distance(v.position, corner) < 1e-3f; }));
    // Turned upright and doubled: 2 units wide, 10 tall, spanning world x 118..120 and y 0..10.
    ExpectNear(ScreenBox(list.vertices), {1024 + 118, 576 - 10, 2, 10});
}

TEST_F(FrameRendererTest, SortsByLayerThenOrderThenCreation) {
    const Color a = Color::Hex(0xff0000), b = Color::Hex(0x00ff00), c = Color::Hex(0x0000ff), d = Color::Hex(0xffff00);
    Square("a", {0, 0}, a)->sortingLayer = 1;
    ShapeRenderer* second = Square("b", {0, 0}, b);
    second->sortingOrder = 5;
    Square("c", {0, 0}, c)->sortingOrder = 5;
    Square("d", {0, 0}, d)->sortingOrder = -1;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(SquareColours(), (std::vector<Color>{d, b, c, a}));

    second->sortingOrder = 6;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(SquareColours(), (std::vector<Color>{d, c, b, a}));
}

TEST_F(FrameRendererTest, ScreenRenderersDrawAfterEveryWorldRendererInTheirOwnOrder) {
    const Color ui1 = Color::Hex(0x112233), ui2 = Color::Hex(0x445566), worldColour = Color::Hex(0x778899);
    auto* late = Make("ui late")->AddComponent<ScreenMark>();
    late->color = ui2;
    late->sortingOrder = 3;
    auto* early = Make("ui early")->AddComponent<ScreenMark>();
    early->color = ui1;
    early->sortingOrder = -3;
    Square("world", {0, 0}, worldColour)->sortingLayer = 100;
    FrameRenderer::Build(*world, list);
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, worldColour);
    EXPECT_EQ(list.vertices[6].color, ui1);
    EXPECT_EQ(list.vertices[9].color, ui2);
}

TEST_F(FrameRendererTest, CullsWorldRenderersOutsideTheVisibleRect) {
    // The visible rect is [-1024, 1024] × [-576, 576].
    struct Case {
        const char* name;
        Vec2 position;
        float side;
        bool drawn;
    };
    const Case cases[] = {
        {"inside", {0, 0}, 10, true},
        {"straddles the right edge", {1020, 0}, 10, true},
        {"just past the right edge", {1025, 0}, 10, false},
        {"just below the bottom", {0, -590}, 10, false},
        {"bigger than the screen around it", {-3000, -3000}, 6000, true},
        {"far up", {0, 5000}, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRenderer* shape = Square(c.name, c.position, Color::White(), c.side);
        FrameRenderer::Build(*world, list);
        EXPECT_EQ(list.vertices.size(), c.drawn ? 6u : 0u);
        world->Destroy(&shape->gameObject());
        StepFrames(1);
    }

    // Moving the camera brings a culled renderer back.
    Square("off", {1500, 0}, Color::White());
    FrameRenderer::Build(*world, list);
    EXPECT_TRUE(list.vertices.empty());
    camera->transform().localPosition = {1000, 0};
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.vertices.size(), 6u);
}

TEST_F(FrameRendererTest, RenderersWithoutBoundsAreNeverCulled) {
    Make("unbounded", {5000, 5000})->AddComponent<UnboundedMark>();
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.vertices.size(), 3u);
}

TEST_F(FrameRendererTest, SkipsInactiveDisabledAndHiddenRenderers) {
    struct Case {
        const char* name;
        std::function<void(ShapeRenderer&)> hide;
    };
    const Case cases[] = {
        {"object inactive", [](ShapeRenderer& r) { r.gameObject().SetActive(false); }},
        {"parent inactive",
         [this](ShapeRenderer& r) {
             GameObject* parent = Make("parent");
             r.transform().SetParent(&parent->transform());
             parent->SetActive(false);
         }},
        {"component disabled", [](ShapeRenderer& r) { r.SetEnabled(false); }},
        {"not visible", [](ShapeRenderer& r) { r.visible = false; }},
        {"destroy pending", [this](ShapeRenderer& r) { world->Destroy(&r.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeRenderer* shape = Square(c.name, {0, 0}, Color::White());
        FrameRenderer::Build(*world, list);
        ASSERT_EQ(list.vertices.size(), 6u);
        c.hide(*shape);
        FrameRenderer::Build(*world, list);
        EXPECT_TRUE(list.vertices.empty());
        world->Destroy(&shape->transform().GetRoot()->gameObject());
        StepFrames(1);
    }
}

TEST_F(FrameRendererTest, ClearsToTheCameraBackgroundAndDrawsNothingWithoutACamera) {
    camera->background = Color::Hex(0x336699);
    Square("s", {0, 0}, Color::White());
    Make("ui")->AddComponent<ScreenMark>();
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.clearColor, Color::Hex(0x336699));
    EXPECT_EQ(list.vertices.size(), 9u);

    camera->gameObject().SetActive(false);
    LogCapture log;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.clearColor, Color::Black());
    EXPECT_TRUE(list.commands.empty());
    EXPECT_EQ(list.width, Screen::Width());
}

}  // namespace
