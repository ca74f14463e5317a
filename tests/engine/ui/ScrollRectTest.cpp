#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using engine::Button;
using engine::UIImage;
using engine::Vec2;

namespace {

// A 400 × 300 view at the canvas centre scrolling a 900-unit tall list, pinned at its top.
class ScrollRect : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
        scroll = Add<UIImage>(canvas, "Scroll View", {0, 0}, {400, 300})->gameObject().AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        content = world->CreateObject("Content", &scroll->transform())->AddComponent<engine::RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 900};
        scroll->content = content;
        StepFrames(1);
    }
    // Drags from the view's centre by a screen offset over a few frames and lets go.
    void Drag(Vec2 _by, int _frames = 4) {
        const Vec2 from = ScreenOf({0, 0});
        Press(from);
        for (int f = 1; f <= _frames; ++f) MoveTo(from + _by * (static_cast<float>(f) / _frames));
        Release(from + _by);
    }

    engine::Canvas* canvas = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRect, DragMovesTheContentAndStopsAtItsEdges) {
    struct Case {
        const char* name;
        Vec2 drag;  // screen pixels, y down
        float contentY, normalized;
    };
    const Case cases[] = {
        {"up a little", {0, -200}, 200, 1.0f - 200.0f / 600.0f},
        {"up past the bottom", {0, -1000}, 600, 0.0f},
        {"down past the top", {0, 300}, 0, 1.0f},
        {"sideways on a vertical list", {150, 0}, 0, 1.0f},
    };
    scroll->inertia = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->SetVerticalNormalizedPosition(1.0f);
        Drag(c.drag);
        StepFrames(2);
        EXPECT_NEAR(content->anchoredPosition.y, c.contentY, 0.01f);
        EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.0f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-4f);
    }
}

TEST_F(ScrollRect, ContentSmallerThanTheViewStaysPut) {
    content->sizeDelta = {0, 200};
    Drag({0, -150});
    StepFrames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

TEST_F(ScrollRect, NormalizedPositionPicksWhatTheViewShows) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 450.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

TEST_F(ScrollRect, DragThatStartsOnAButtonInsideReleasesItWithoutAClick) {
    int clicks = 0, ups = 0;
    auto* row = Add<UIImage>(content, "Row", {0, -100}, {400, 100});
    row->rectTransform()->anchorMin = row->rectTransform()->anchorMax = {0.5f, 1};
    auto* button = row->gameObject().AddComponent<Button>();
    button->onClick.Add([&] { ++clicks; });
    button->onPointerUp.Add([&](const engine::PointerEventData&) { ++ups; });
    const Vec2 onRow = ScreenOf({0, 50});

    Tap(onRow);
    EXPECT_EQ(clicks, 1);

    Press(onRow);
    MoveTo(onRow + Vec2{0, -60});
    EXPECT_EQ(ups, 2);  // let go as the drag began
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 60.0f);  // the list follows the finger
    Release(onRow + Vec2{0, -60});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 2);
}

TEST_F(ScrollRect, ContentOutsideTheViewNeitherShowsNorTakesTaps) {
    int clicks = 0;
    auto* row = Add<UIImage>(content, "Far Row", {0, -500}, {400, 100});
    row->rectTransform()->anchorMin = row->rectTransform()->anchorMax = {0.5f, 1};
    row->gameObject().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    // The row sits at canvas y = 150 - 500 = -350, below the view's bottom edge at -150.
    Tap(ScreenOf({0, -350}));
    EXPECT_EQ(clicks, 0);

    engine::DrawList list;
    canvas->Draw(list, *world->CreateObject("Camera")->AddComponent<engine::Camera2D>());
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].kind, engine::DrawCommand::Kind::SetClip);
    EXPECT_EQ(list.commands[1].clip, (engine::Rect{824, 426, 400, 300}));

    scroll->SetVerticalNormalizedPosition(1.0f - 350.0f / 600.0f);  // the row to the view's centre
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRect, FlickCoastsOnAndComesToRestInsideTheEdges) {
    Drag({0, -120}, 3);  // quick: 40 pixels a frame
    const float releasedAt = content->anchoredPosition.y;
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    StepFrames(10);
    EXPECT_GT(content->anchoredPosition.y, releasedAt + 20.0f);
    StepSeconds(10.0);
    EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
    EXPECT_LE(content->anchoredPosition.y, 600.0f);
}

}  // namespace
