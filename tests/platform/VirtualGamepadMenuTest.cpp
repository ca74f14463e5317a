#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "platform/sdl/SdlEventMapper.h"
#include "tests/support/VirtualGamepad.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::VirtualGamepad;

// A menu worked through SDL itself: a virtual pad's d-pad, stick and buttons reach the focus
// navigator as the window host hands them over.
class VirtualGamepadMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.ok) << SDL_GetError();
        ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
        engine::Screen::SetSize(2048, 1152);
        Input::Reset();
        world->System<engine::PointerRouter>();
        navigator = &world->System<engine::FocusNavigator>();
    }
    void TearDown() override { Input::Reset(); }

    engine::GameObject& Canvas(const char* _name, int _order) {
        engine::GameObject* object = world->CreateObject(_name);
        object->AddComponent<engine::Canvas>()->sortingOrder = _order;
        object->AddComponent<engine::FocusScope>();
        return *object;
    }
    engine::Button& Button(engine::GameObject& _parent, const char* _name, engine::Vec2 _at, int& _clicks) {
        engine::GameObject* object = world->CreateObject(_name, &_parent.transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = _at;
        rect->sizeDelta = {300, 120};
        object->AddComponent<engine::UIImage>();
        auto* button = object->AddComponent<engine::Button>();
        button->onClick.Add([&_clicks] { ++_clicks; });
        return *button;
    }
    void Frame() {
        VirtualGamepad::Pump(mapper);
        world->Step(1.0 / 60.0);
    }
    void Tap(SDL_GameControllerButton _button) {
        pad.Press(_button, true);
        Frame();
        pad.Press(_button, false);
        Frame();
    }
    const char* Focused() const { return navigator->Focused() ? navigator->Focused()->gameObject().name.c_str() : "none"; }

    testing_support::GamepadSubsystem sdl;
    VirtualGamepad pad;
    platform::SdlEventMapper mapper;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::FocusNavigator* navigator = nullptr;
};

TEST_F(VirtualGamepadMenuTest, ThePadMovesTheFocusPressesAndGoesBackAndADialogOnTopOwnsIt) {
    int play = 0, options = 0, yes = 0, no = 0;
    engine::GameObject& menu = Canvas("Menu", 0);
    Button(menu, "Options", {0, -200}, options);
    menu.GetComponent<engine::FocusScope>()->defaultFocus = &Button(menu, "Play", {0, 100}, play);
    Frame();

    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_STREQ(Focused(), "Play") << "the first press shows the focus on the menu's default";
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_STREQ(Focused(), "Options");
    // The left stick is a d-pad in menus.
    pad.StickY(-30000);
    Frame();
    pad.StickY(0);
    Frame();
    EXPECT_STREQ(Focused(), "Play");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    Frame();
    EXPECT_EQ(options, 1) << "south presses the focused button";
    EXPECT_EQ(play, 0);

    // A dialog over the menu, blocking it: the focus is its own until it closes.
    engine::GameObject& dialog = Canvas("Dialog", 10);
    engine::GameObject* dim = world->CreateObject("Dim", &dialog.transform());
    dim->AddComponent<engine::RectTransform>()->sizeDelta = {2048, 1152};
    dim->AddComponent<engine::UIImage>();
    Button(dialog, "No", {-200, 0}, no);
    dialog.GetComponent<engine::FocusScope>()->defaultFocus = &Button(dialog, "Yes", {200, 0}, yes);
    Frame();
    EXPECT_STREQ(Focused(), "Yes");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_STREQ(Focused(), "No");
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_STREQ(Focused(), "No") << "the menu below is out of reach";

    // East is the back key while a menu is up.
    bool back = false;
    pad.Press(SDL_CONTROLLER_BUTTON_B, true);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        back = back || Input::GetKeyDown(Key::Escape);
    }
    pad.Press(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_TRUE(back);
    Tap(SDL_CONTROLLER_BUTTON_A);
    Frame();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(options + play + yes, 1);

    dialog.SetActive(false);
    Frame();
    EXPECT_STREQ(Focused(), "Options") << "the focus goes back where it was";
}

}  // namespace
