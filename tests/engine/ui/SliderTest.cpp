#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using engine::SliderDirection;
using engine::UIImage;
using engine::Vec2;

namespace {

// A 400 × 40 bar at the canvas centre: a fill area with its fill, and a slide area with a
// 20-unit handle.
class Slider : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        engine::Canvas* canvas = MakeCanvas("Canvas");
        slider = Add<UIImage>(canvas, "Slider", {0, 0}, {400, 40})->gameObject().AddComponent<engine::Slider>();
        slider->fillRect = Part("Fill Area", "Fill", {0, 0});
        slider->handleRect = Part("Handle Slide Area", "Handle", {20, 0});
        slider->onValueChanged.Add([this](float _v) { changes.push_back(_v); });
        StepFrames(1);
    }
    engine::RectTransform* Part(const char* _area, const char* _name, Vec2 _sizeDelta) {
        auto* area = world->CreateObject(_area, &slider->transform())->AddComponent<engine::RectTransform>();
        area->Stretch();
        auto* part = world->CreateObject(_name, &area->transform())->AddComponent<engine::RectTransform>();
        part->sizeDelta = _sizeDelta;
        part->gameObject().AddComponent<UIImage>();
        return part;
    }
    // The screen point at a fraction of the bar, left to right.
    static Vec2 Along(float _fraction) { return ScreenOf({-200 + 400 * _fraction, 0}); }

    engine::Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(Slider, PressAndDragFollowThePointerInTheSlidersDirection) {
    struct Case {
        SliderDirection direction;
        float pressedAt, draggedTo;
        float valueAfterPress, valueAfterDrag;
        Vec2 fillMin, fillMax;  // after the drag
    };
    const Case cases[] = {
        {SliderDirection::LeftToRight, 0.25f, 0.6f, 0.25f, 0.6f, {0, 0}, {0.6f, 1}},
        {SliderDirection::RightToLeft, 0.25f, 0.6f, 0.75f, 0.4f, {0.6f, 0}, {1, 1}},
        // Dragging past the end holds the value there.
        {SliderDirection::LeftToRight, 0.5f, 1.5f, 0.5f, 1.0f, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        slider->direction = c.direction;
        slider->SetValueWithoutNotify(0.0f);
        slider->handleRect = nullptr;  // no grip to keep in this case: the press jumps
        Press(Along(c.pressedAt));
        EXPECT_NEAR(slider->Value(), c.valueAfterPress, 1e-4f);
        MoveTo(Along(c.draggedTo));
        Release(Along(c.draggedTo));
        EXPECT_NEAR(slider->Value(), c.valueAfterDrag, 1e-4f);
        EXPECT_NEAR(slider->fillRect->anchorMin.x, c.fillMin.x, 1e-4f);
        EXPECT_NEAR(slider->fillRect->anchorMax.x, c.fillMax.x, 1e-4f);
        EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.y, 1.0f);
    }
}

TEST_F(Slider, WholeNumbersRoundAndEachChangeIsReportedOnce) {
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;
    slider->handleRect = nullptr;
    Press(Along(0.33f));
    MoveTo(Along(0.34f));
    MoveTo(Along(0.52f));
    Release(Along(0.52f));
    EXPECT_EQ(changes, (std::vector<float>{3.0f, 5.0f}));
    slider->SetValueWithoutNotify(8.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Slider, HandleKeepsItsGripWhileDragged) {
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.5f);
    Press(Along(0.51f));  // on the handle, a little right of its centre
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    MoveTo(Along(0.61f));
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    EXPECT_NEAR(slider->handleRect->anchorMax.x, 0.6f, 1e-4f);
}

TEST_F(Slider, NonInteractableSliderIgnoresThePointer) {
    slider->interactable = false;
    slider->handleRect = nullptr;
    Press(Along(0.8f));
    MoveTo(Along(0.9f));
    Release(Along(0.9f));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
