#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using engine::Color;
using engine::UIImage;

namespace {

class Button : public testing_support::UiScene {};

TEST_F(Button, ShowsTheColourOfItsState) {
    engine::Canvas* canvas = MakeCanvas("Canvas");
    auto* image = Add<UIImage>(canvas, "button", {0, 0}, {200, 100});
    auto* button = image->gameObject().AddComponent<engine::Button>();
    button->colors.highlighted = Color::Hex(0x00ff00);
    button->colors.pressed = Color::Hex(0xff0000);
    button->colors.disabled = Color::Hex(0x0000ff);
    const auto centre = ScreenOf({0, 0});

    StepFrames(1);
    EXPECT_EQ(image->StateTint(), button->colors.normal);
    MoveTo(centre);  // the mouse hovers
    EXPECT_EQ(image->StateTint(), button->colors.highlighted);
    Press(centre);
    EXPECT_EQ(image->StateTint(), button->colors.pressed);
    Release(centre);
    EXPECT_EQ(image->StateTint(), button->colors.highlighted);
    canvas->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false;
    StepFrames(1);
    EXPECT_EQ(image->StateTint(), button->colors.disabled);
    button->SetEnabled(false);
    EXPECT_EQ(image->StateTint(), button->colors.normal);
}

}  // namespace
