#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "tests/engine/ui/UiScene.h"

using engine::DrawCommand;
using engine::DrawList;
using engine::TextMeasure;
using engine::Vec2;

namespace {

class UIText : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        // Every character half an em wide, lines one em tall.
        TextMeasure::Install([](std::string_view _t, float _size, bool) {
            return Vec2{static_cast<float>(_t.size()) * _size * 0.5f, _size};
        });
    }
    void TearDown() override {
        TextMeasure::Install({});
        UiScene::TearDown();
    }
};

TEST_F(UIText, LabelIsLaidOutInItsRectangleAtTheCanvasScale) {
    engine::Screen::SetSize(1024, 576);  // half the reference size: half the pixels
    engine::Canvas* canvas = MakeCanvas("Canvas");
    canvas->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* label = Add<engine::UIText>(canvas, "label", {0, 0}, {400, 100});
    label->text = "ab <color=#ff0000>cd</color>";
    label->fontSize = 40.0f;
    label->horizontalAlign = engine::HorizontalAlign::Center;
    label->verticalAlign = engine::VerticalAlign::Middle;

    DrawList list;
    canvas->Draw(list, *world->CreateObject("Camera")->AddComponent<engine::Camera2D>());
    ASSERT_EQ(list.commands.size(), 2u);
    const engine::DrawText& plain = list.commands[0].text;
    const engine::DrawText& red = list.commands[1].text;
    // The rectangle is 200 × 50 pixels from (412, 263); the line is 5 characters of 10 pixels.
    EXPECT_EQ(plain.text, "ab ");
    EXPECT_FLOAT_EQ(plain.size, 20.0f);
    EXPECT_EQ(plain.position, (Vec2{412 + 75, 263 + 15}));
    EXPECT_EQ(red.position, (Vec2{412 + 75 + 30, 263 + 15}));
    EXPECT_EQ(red.color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(plain.color.a, 0.5f);

    EXPECT_EQ(label->PreferredSize(), (Vec2{100, 40}));
    EXPECT_EQ(label->PreferredSize(60), (Vec2{40, 80}));
}

}  // namespace
