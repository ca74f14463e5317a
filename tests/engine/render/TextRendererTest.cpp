#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/WorldFixture.h"

using engine::Color;
using engine::Vec2;

namespace {

class TextRenderer : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(2048, 1152);
        engine::TextMeasure::Install([](std::string_view _t, float _size, bool) {
            return Vec2{static_cast<float>(_t.size()) * _size * 0.5f, _size};
        });
    }
    void TearDown() override { engine::TextMeasure::Install({}); }
};

TEST_F(TextRenderer, DrawsAtItsPivotThroughTheCamera) {
    auto* camera = world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
    camera->zoom = 2.0f;
    engine::GameObject* popup = world->CreateObject("Popup");
    popup->transform().localPosition = {100, 50};
    popup->transform().localScale = {1.5f, 1.5f};
    auto* text = popup->AddComponent<engine::TextRenderer>();
    text->text = "-<color=#ff0000>12</color>";
    text->fontSize = 10.0f;
    text->color = Color{1, 1, 1, 0.5f};

    engine::DrawList list;
    text->Draw(list, *camera);
    ASSERT_EQ(list.commands.size(), 2u);
    // 10 units at 2 pixels a unit, scaled 1.5: 30-pixel text, 45 × 30 pixels in all, centred on
    // the object's screen point (1224, 476).
    const engine::DrawText& minus = list.commands[0].text;
    const engine::DrawText& number = list.commands[1].text;
    EXPECT_FLOAT_EQ(minus.size, 30.0f);
    EXPECT_EQ(minus.position, (Vec2{1224 - 22.5f, 476 - 15}));
    EXPECT_EQ(number.position, (Vec2{1224 - 7.5f, 476 - 15}));
    EXPECT_EQ(number.color, (Color{1, 0, 0, 0.5f}));

    text->blink = true;
    list.Clear(2048, 1152, Color::Black());
    text->Draw(list, *camera);
    EXPECT_EQ(list.commands[1].text.color, (Color{1, 1, 1, 0.5f}));

    text->visible = false;
    list.Clear(2048, 1152, Color::Black());
    text->Draw(list, *camera);
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
