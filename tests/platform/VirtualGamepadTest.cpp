#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "platform/sdl/SdlEventMapper.h"
#include "tests/support/VirtualGamepad.h"

namespace {

using engine::Input;
using engine::Key;
using testing_support::VirtualGamepad;

class VirtualGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.ok) << SDL_GetError();
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }
    // SDL's events to the mapper, then a frame starts, as in the window host.
    void Frame() {
        VirtualGamepad::Pump(mapper);
        engine::Time::BeginFrame(1.0 / 60.0);
        Input::BeginFrame();
    }

    testing_support::GamepadSubsystem sdl;
    platform::SdlEventMapper mapper;
};

// Through SDL itself: the pad is plugged in while the game runs, its buttons and stick press the
// game's keys, and a pad plugged in after another was pulled out works the same.
TEST_F(VirtualGamepadTest, APadPluggedInWhileTheGameRunsPressesTheGamesKeys) {
    const struct {
        SDL_GameControllerButton button;
        Key key;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
                 {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
                 {SDL_CONTROLLER_BUTTON_START, Key::PadStart}};
    for (const char* round : {"first pad", "a pad plugged in after the first was pulled out"}) {
        SCOPED_TRACE(round);
        VirtualGamepad pad;
        ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
        Frame();
        for (const auto& c : cases) {
            SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
            pad.Press(c.button, true);
            Frame();
            EXPECT_TRUE(Input::GetKeyDown(c.key));
            pad.Press(c.button, false);
            Frame();
            EXPECT_TRUE(Input::GetKeyUp(c.key));
        }
        pad.StickX(30000);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(Key::PadRight)) << "the left stick pushed right moves on";
        pad.StickX(0);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(Key::PadRight));
        pad.Unplug();
        Frame();
    }
}

}  // namespace
