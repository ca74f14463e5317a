#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using engine::Camera2D;
using engine::CanvasGroup;
using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::Rect;
using engine::UIImage;
using engine::Vec2;

namespace {

class Canvas : public testing_support::UiScene {
protected:
    DrawList Draw(const engine::Canvas& _canvas) {
        DrawList list;
        _canvas.Draw(list, *camera);
        return list;
    }
    Camera2D* camera = world->CreateObject("Camera")->AddComponent<Camera2D>();
};

// The colour of each quad drawn, in order (every plain image is two triangles).
std::vector<Color> QuadColours(const DrawList& _list) {
    std::vector<Color> colours;
    for (std::size_t v = 0; v < _list.vertices.size(); v += 6) colours.push_back(_list.vertices[v].color);
    return colours;
}

TEST_F(Canvas, DrawsItsTreeInHierarchyOrderWithLaterSiblingsOnTop) {
    const Color red = Color::Hex(0xff0000), green = Color::Hex(0x00ff00), blue = Color::Hex(0x0000ff);
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* parent = Add<UIImage>(canvas, "parent", {0, 0}, {100, 100});
    parent->color = red;
    Add<UIImage>(parent, "child", {0, 0}, {50, 50})->color = green;
    auto* sibling = Add<UIImage>(canvas, "sibling", {0, 0}, {100, 100});
    sibling->color = blue;
    // A canvas inside another is part of it: drawn once, by the outer one.
    auto* inner = world->CreateObject("Inner", &canvas->transform())->AddComponent<engine::Canvas>();
    Add<UIImage>(inner, "inner image", {0, 0}, {10, 10})->color = Color::White();

    EXPECT_EQ(QuadColours(Draw(*canvas)), (std::vector<Color>{red, green, blue, Color::White()}));
    EXPECT_TRUE(Draw(*inner).commands.empty());

    sibling->transform().SetAsFirstSibling();
    EXPECT_EQ(QuadColours(Draw(*canvas)), (std::vector<Color>{blue, red, green, Color::White()}));
}

TEST_F(Canvas, GroupAlphaCanvasColourAndStateTintMultiply) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    canvas->color = Color{1.0f, 0.5f, 1.0f, 0.5f};
    auto* panel = Add<UIImage>(canvas, "panel", {0, 0}, {100, 100});
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->color.a = 0.0f;
    auto* inner = Add<UIImage>(panel, "inner", {0, 0}, {50, 50});
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->color = Color{0.5f, 1.0f, 1.0f, 0.8f};
    inner->SetStateTint(Color{1.0f, 1.0f, 0.5f, 1.0f});

    const DrawList list = Draw(*canvas);
    ASSERT_EQ(list.vertices.size(), 6u);  // the transparent panel draws nothing
    const Color c = list.vertices[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.5f * 0.5f * 0.5f);
}

TEST_F(Canvas, MaskClipsWhatItsChildrenDrawAndWhereTheyTakeHits) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* view = Add<UIImage>(canvas, "view", {0, 0}, {200, 100});
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* row = Add<UIImage>(view, "row", {0, 80}, {200, 100});  // upper part outside the view

    const DrawList list = Draw(*canvas);
    std::vector<DrawCommand::Kind> kinds;
    for (const DrawCommand& command : list.commands) kinds.push_back(command.kind);
    using Kind = DrawCommand::Kind;
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Triangles, Kind::SetClip, Kind::Triangles, Kind::ClearClip}));
    EXPECT_EQ(list.commands[1].clip, (Rect{924, 526, 200, 100}));

    EXPECT_EQ(canvas->Raycast(ScreenOf({0, 40}), camera), row);
    EXPECT_EQ(canvas->Raycast(ScreenOf({0, 110}), camera), nullptr);
}

TEST_F(Canvas, WorldSpaceCanvasFollowsItsObjectThroughTheCamera) {
    engine::GameObject* enemy = world->CreateObject("Enemy");
    enemy->transform().localPosition = {300, 0};
    auto* canvas = world->CreateObject("Health Canvas", &enemy->transform())->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->transform().localPosition = {0, 200};
    canvas->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {100, 10};
    auto* bar = Add<UIImage>(canvas, "bar", {0, 0}, {100, 10});
    camera->zoom = 0.5f;

    const DrawList list = Draw(*canvas);
    ASSERT_EQ(list.vertices.size(), 6u);
    EXPECT_EQ(list.vertices[0].position, (Vec2{1024 + 125, 576 - 97.5f}));  // world (250, 195)
    EXPECT_EQ(canvas->Raycast({1024 + 150, 576 - 100}, camera), bar);
    EXPECT_EQ(canvas->Raycast({1024 + 150, 576 - 100}, nullptr), nullptr);
}

}  // namespace

namespace {

TEST_F(Canvas, FitsTheReferenceHeightDownTo4By3AndNarrowerWindowsByTheirWidth) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    const struct {
        int width, height;
        float scale;
    } windows[] = {{2048, 1152, 1.0f},             {1024, 768, 768.0f / 1152.0f}, {1680, 720, 720.0f / 1152.0f},
                   {600, 700, 600.0f / 1536.0f}, {768, 1024, 768.0f / 1536.0f}};
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        engine::Screen::SetSize(w.width, w.height);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), w.scale);
        // The middle of the layout, the reference height at 4:3, is always on screen.
        const Rect shown = canvas->CanvasRect();
        EXPECT_GE(shown.width, 1536.0f - 0.01f);
        EXPECT_LE(shown.x, -768.0f + 0.01f);
    }
}

}  // namespace
