#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiScene.h"

using engine::Camera2D;
using engine::Canvas;
using engine::CanvasRenderMode;
using engine::Rect;
using engine::RenderSpace;
using engine::Screen;
using engine::Vec2;

namespace {

void ExpectRectNear(const Rect& _actual, const Rect& _expected) {
    EXPECT_NEAR(_actual.x, _expected.x, 0.01f);
    EXPECT_NEAR(_actual.y, _expected.y, 0.01f);
    EXPECT_NEAR(_actual.width, _expected.width, 0.01f);
    EXPECT_NEAR(_actual.height, _expected.height, 0.01f);
}

class RectTransform : public testing_support::UiScene {};

TEST_F(RectTransform, AnchorsPivotAndSizePlaceTheElementOnScreen) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;  // x, y top-left in pixels, y down
    };
    const Case cases[] = {
        {"centred default", 2048, 1152, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 100}, {984, 506, 100, 100}},
        {"top-left corner", 2048, 1152, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 50}, {10, 10, 200, 50}},
        {"bottom-right corner", 2048, 1152, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 40}, {1943, 1107, 100, 40}},
        {"stretched with a margin", 2048, 1152, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 2028, 1132}},
        {"stretched across, fixed height", 2048, 1152, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, 60}, {50, 546, 1948, 60}},
        {"pivot off-centre shifts the box", 2048, 1152, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}, {924, 476, 100, 100}},
        // Half the pixels: everything halves, the canvas is still 1152 units tall.
        {"smaller screen scales", 1024, 576, {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 50}, {5, 5, 100, 25}},
        // A wider screen keeps the height and shows more canvas to the sides.
        {"wider screen, right edge", 2560, 1152, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}, {2460, 0, 100, 100}},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    auto* rect = world->CreateObject("Element", &canvas->transform())->AddComponent<engine::RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenWidth, c.screenHeight);
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
        ExpectRectNear(rect->GetScreenRect(), c.screen);
    }
}

TEST_F(RectTransform, ChildrenFollowTheParentsRectangleTransformAndScale) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* panel = world->CreateObject("Panel", &canvas->transform())->AddComponent<engine::RectTransform>();
    panel->sizeDelta = {400, 200};
    panel->transform().localPosition = {100, 0};  // adds to the anchored position
    panel->transform().localScale = {2, 2};
    auto* child = world->CreateObject("Child", &panel->transform())->AddComponent<engine::RectTransform>();
    child->anchorMin = {0, 0};
    child->anchorMax = {0.5f, 1};
    child->pivot = {0, 0};
    child->sizeDelta = {0, -100};

    ExpectRectNear(child->GetRect(), {0, 0, 200, 100});
    ExpectRectNear(child->GetCanvasRect(), {-300, -200, 400, 200});
    // The panel spans canvas x [-300, 500] at scale 2 around its pivot at x = 100; the child is its
    // lower-left quarter: canvas x [-300, 100], y [-200, 0].
    ExpectRectNear(child->GetScreenRect(), {724, 576, 400, 200});
    EXPECT_TRUE(child->ContainsScreenPoint({725, 700}));
    EXPECT_FALSE(child->ContainsScreenPoint({1126, 700}));
    EXPECT_FALSE(child->ContainsScreenPoint({725, 570}));

    panel->transform().localScale = {0, 0};
    EXPECT_FALSE(child->ScreenToLocal({1024, 576}).has_value());
}

TEST_F(RectTransform, WorldSpaceCanvasProjectsThroughTheCamera) {
    auto* camera = world->CreateObject("Camera")->AddComponent<Camera2D>();
    camera->zoom = 2.0f;
    Canvas* canvas = MakeCanvas("Health Canvas");
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {100, 20};
    canvas->transform().localPosition = {50, 100};
    auto* bar = world->CreateObject("Bar", &canvas->transform())->AddComponent<engine::RectTransform>();
    bar->Stretch();

    // World (0, 90)..(100, 110) at two pixels a unit around the screen centre.
    ExpectRectNear(bar->GetScreenRect(), {1024, 576 - 220, 200, 40});
    EXPECT_EQ(canvas->Space(), RenderSpace::World);
}

}  // namespace
