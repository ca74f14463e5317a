#include "game/ui/BShiftButtonIconWithPress.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/ui/UIImage.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using Shift = game::BShiftButtonIconWithPress;

class BShiftButtonIconWithPress : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        engine::Canvas* canvas = MakeCanvas("Menu");
        button = Add<engine::UIImage>(canvas, "Play", {0, 0}, {300, 120})->gameObject().AddComponent<engine::Button>();
        for (engine::GameObject*& look : looks) look = world->CreateObject("Look", &button->transform());
        pressedIconObject()->SetActive(false);
        pressedTextObject()->SetActive(false);
        shift = button->gameObject().AddComponent<Shift>();
        shift->unpressedIcon = looks[0];
        shift->pressedIcon = looks[1];
        shift->unpressedText = looks[2];
        shift->pressedText = looks[3];
        const engine::Ref<Shift> bound(shift);
        button->onPointerDown.Add([bound](const engine::PointerEventData&) { bound->ShiftIconDown(); });
        button->onPointerUp.Add([bound](const engine::PointerEventData&) { bound->ShiftIconUp(); });
    }
    engine::GameObject* pressedIconObject() const { return looks[1]; }
    engine::GameObject* pressedTextObject() const { return looks[3]; }
    // Which of unpressed icon, pressed icon, unpressed text, pressed text are shown.
    std::array<bool, 4> Shown() const {
        return {looks[0]->ActiveSelf(), looks[1]->ActiveSelf(), looks[2]->ActiveSelf(), looks[3]->ActiveSelf()};
    }

    engine::Button* button = nullptr;
    Shift* shift = nullptr;
    std::array<engine::GameObject*, 4> looks{};
};

TEST_F(BShiftButtonIconWithPress, PressSwapsWhatIsAllowedAndReleaseSwapsBack) {
    constexpr std::array<bool, 4> Unpressed{true, false, true, false};
    const struct {
        const char* name;
        bool disableIcon, disableText, onlyOneText, interactable;
        std::array<bool, 4> pressed;
    } cases[] = {
        {"both swap", false, false, false, true, {false, true, false, true}},
        {"icon shifting off", true, false, false, true, {true, false, false, true}},
        {"text shifting off", false, true, false, true, {false, true, true, false}},
        {"a text look missing", false, false, true, true, {false, true, true, false}},
        {"not interactable", false, false, false, false, Unpressed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shift->disableIconShifting = c.disableIcon;
        shift->disableTextShifting = c.disableText;
        shift->pressedText = c.onlyOneText ? nullptr : looks[3];
        button->interactable = c.interactable;
        shift->ShiftIconDown();
        EXPECT_EQ(Shown(), c.pressed);
        shift->ShiftIconUp();
        EXPECT_EQ(Shown(), Unpressed);
    }
}

TEST_F(BShiftButtonIconWithPress, AButtonSwitchedOffWhileHeldStillComesBackUp) {
    const engine::Vec2 at = CentreOf(*button);
    StepFrames(1);
    Press(at);
    EXPECT_EQ(Shown(), (std::array<bool, 4>{false, true, false, true}));
    button->interactable = false;
    Release(at);
    EXPECT_EQ(Shown(), (std::array<bool, 4>{true, false, true, false}));
}

}  // namespace
