#include "platform/sdl/SdlEventMapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "tests/platform/SdlTestEvents.h"

namespace {

using engine::Input;
using engine::Key;
using engine::PointerEvent;
using platform::SdlEventMapper;
using HostRequest = SdlEventMapper::HostRequest;
using sdl_test_events::KeyEvent;
using sdl_test_events::Plain;
using sdl_test_events::WindowEvent;

SDL_Event MouseButton(Uint8 _button, bool _down, int _x, int _y, Uint32 _which = 0) {
    SDL_Event e{};
    e.type = _down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = _button;
    e.button.which = _which;
    e.button.x = _x;
    e.button.y = _y;
    return e;
}

SDL_Event Finger(Uint32 _type, SDL_FingerID _finger, float _x, float _y) {
    SDL_Event e{};
    e.type = _type;
    e.tfinger.fingerId = _finger;
    e.tfinger.x = _x;
    e.tfinger.y = _y;
    return e;
}

SDL_Event ControllerButton(SDL_GameControllerButton _button, bool _down) {
    SDL_Event e{};
    e.type = _down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(_button);
    return e;
}

SDL_Event Stick(Sint16 _value, SDL_GameControllerAxis _axis = SDL_CONTROLLER_AXIS_LEFTX) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(_axis);
    e.caxis.value = _value;
    return e;
}

class SdlEventMapperTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Hands the events to the mapper and starts a frame, as the host does.
    void Frame(std::initializer_list<SDL_Event> _events) {
        for (const SDL_Event& e : _events) mapper.Handle(e);
        engine::Time::BeginFrame(1.0 / 60.0);
        Input::BeginFrame();
    }

    SdlEventMapper mapper;
};

TEST_F(SdlEventMapperTest, KeysReachTheGameAsEngineKeys) {
    const struct {
        SDL_Keycode code;
        Key key;
    } cases[] = {{SDLK_RIGHT, Key::Right}, {SDLK_LEFT, Key::Left},     {SDLK_ESCAPE, Key::Escape},
                 {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
                 {SDLK_SPACE, Key::Space}, {SDLK_j, Key::J},           {SDLK_k, Key::K},
                 {SDLK_z, Key::Z},         {SDLK_0, Key::Num0},        {SDLK_7, Key::Num7},
                 {SDLK_F1, Key::F1},       {SDLK_F12, Key::F12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.code));
        Frame({KeyEvent(c.code, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        Frame({KeyEvent(c.code, false)});
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::GetKey(c.key));
    }
}

TEST_F(SdlEventMapperTest, UnknownAndRepeatedKeysAreDropped) {
    EXPECT_EQ(SdlEventMapper::KeyFor(SDLK_CAPSLOCK), std::nullopt);
    Frame({KeyEvent(SDLK_j, true)});
    Frame({KeyEvent(SDLK_j, false), KeyEvent(SDLK_j, true, true)});
    EXPECT_FALSE(Input::GetKey(Key::J)) << "an auto-repeat pressed the key again";
}

TEST_F(SdlEventMapperTest, F11AsksTheHostForFullScreenOnlyOnThePress) {
    EXPECT_EQ(mapper.Handle(KeyEvent(SDLK_F11, true)), HostRequest::ToggleFullscreen);
    EXPECT_EQ(mapper.Handle(KeyEvent(SDLK_F11, true, true)), HostRequest::None);
    EXPECT_EQ(mapper.Handle(KeyEvent(SDLK_F11, false)), HostRequest::None);
    engine::Time::BeginFrame(1.0 / 60.0);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::F11));
}

TEST_F(SdlEventMapperTest, ClosingTheWindowOrTheAppQuits) {
    EXPECT_EQ(mapper.Handle(Plain(SDL_QUIT)), HostRequest::Quit);
    EXPECT_EQ(mapper.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE)), HostRequest::Quit);
    EXPECT_EQ(mapper.Handle(Plain(SDL_APP_TERMINATING)), HostRequest::Quit);
}

TEST_F(SdlEventMapperTest, MouseButtonsArePointerZeroInDrawablePixels) {
    // A high-density window: 200×100 in window units, 400×200 pixels.
    mapper.SetViewport(200, 100, 400, 200);
    Frame({MouseButton(SDL_BUTTON_LEFT, true, 100, 50), MouseButton(SDL_BUTTON_LEFT, false, 100, 50),
           MouseButton(SDL_BUTTON_RIGHT, true, 10, 20), MouseButton(SDL_BUTTON_LEFT, true, 1, 1, SDL_TOUCH_MOUSEID)});
    const std::vector<PointerEvent>& events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 3u) << "a touch's mouse copy was not dropped";
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[0].screenPosition, (engine::Vec2{200, 100}));
    EXPECT_EQ(events[1].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[2].button, 1);
    EXPECT_EQ(events[2].screenPosition, (engine::Vec2{20, 40}));
    EXPECT_TRUE(Input::IsPointerHeld(0));
}

TEST_F(SdlEventMapperTest, FingersGetTheLowestFreePointerIdFromOne) {
    mapper.SetViewport(200, 100, 400, 200);
    Frame({Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 72, 0.1f, 0.1f),
           Finger(SDL_FINGERUP, 71, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 73, 0.0f, 1.0f),
           Finger(SDL_FINGERMOTION, 99, 0.3f, 0.3f), Finger(SDL_FINGERMOTION, 72, 0.2f, 0.2f)});
    const std::vector<PointerEvent>& events = Input::PointerEvents();
    ASSERT_EQ(events.size(), 5u) << "a finger never seen going down moved a pointer";
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[0].screenPosition, (engine::Vec2{200, 50}));
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[3].pointerId, 1) << "a freed id was not reused";
    EXPECT_EQ(events[3].screenPosition, (engine::Vec2{0, 200}));
    EXPECT_EQ(events[4].type, PointerEvent::Type::Move);
    EXPECT_EQ(events[4].pointerId, 2);
    EXPECT_TRUE(Input::IsPointerHeld(1));
    EXPECT_TRUE(Input::IsPointerHeld(2));
}

TEST_F(SdlEventMapperTest, ControllerButtonsPressTheGamesKeys) {
    const struct {
        SDL_GameControllerButton button;
        Key key;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
                 {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
                 {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
                 {SDL_CONTROLLER_BUTTON_BACK, Key::PadStart},
                 {SDL_CONTROLLER_BUTTON_START, Key::PadStart}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        Frame({ControllerButton(c.button, true)});
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        Frame({ControllerButton(c.button, false)});
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

TEST_F(SdlEventMapperTest, StickPressesRightOncePastTheThresholdAndReleasesNearTheCentre) {
    Frame({Stick(20000), Stick(25000)});
    EXPECT_TRUE(Input::GetKeyDown(Key::PadRight));
    // Wobbling between the press and release points neither releases nor presses again.
    Frame({Stick(12000), Stick(17000)});
    EXPECT_TRUE(Input::GetKey(Key::PadRight));
    EXPECT_FALSE(Input::GetKeyDown(Key::PadRight));
    Frame({Stick(2000)});
    EXPECT_TRUE(Input::GetKeyUp(Key::PadRight));
    Frame({Stick(-30000)});
    EXPECT_TRUE(Input::GetKeyDown(Key::PadLeft));
    EXPECT_FALSE(Input::GetKey(Key::PadRight));
    EXPECT_FALSE(Input::GetKey(Key::Left)) << "the stick presses the pad's own keys, never the keyboard's";
    // The stick's other axis is the d-pad's up and down (SDL's y points down).
    Frame({Stick(-30000, SDL_CONTROLLER_AXIS_LEFTY)});
    EXPECT_TRUE(Input::GetKeyDown(Key::PadUp));
    Frame({Stick(30000, SDL_CONTROLLER_AXIS_LEFTY)});
    EXPECT_TRUE(Input::GetKeyUp(Key::PadUp));
    EXPECT_TRUE(Input::GetKeyDown(Key::PadDown));
    EXPECT_TRUE(Input::GetKey(Key::PadLeft)) << "the axes are apart";
}

TEST_F(SdlEventMapperTest, BackgroundAndFocusChangesReachTheGameOnce) {
    std::vector<bool> pauses, focuses;
    engine::ScopedConnection onPause(Input::ApplicationPause(), [&](bool _p) { pauses.push_back(_p); });
    engine::ScopedConnection onFocus(Input::ApplicationFocus(), [&](bool _f) { focuses.push_back(_f); });
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
           Plain(SDL_APP_WILLENTERBACKGROUND)});
    Frame({Plain(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED),
           WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // Restoring from a maximised window is no return from the background.
    Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false, true}));
}

}  // namespace
