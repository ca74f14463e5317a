#pragma once

#include <SDL.h>

#include "platform/sdl/SdlEventMapper.h"

namespace testing_support {

// A gamepad with the standard layout as SDL sees a real one: a virtual joystick of the game
// controller type, plugged in for the object's life. SDL's game controller subsystem must be up
// (GamepadSubsystem). Button and stick changes reach the game through the mapper, as events.
class VirtualGamepad {
public:
    VirtualGamepad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual gamepad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~VirtualGamepad() { Unplug(); }
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool Plugged() const { return joystick != nullptr; }
    void Press(SDL_GameControllerButton _button, bool _down) {
        SDL_JoystickSetVirtualButton(joystick, _button, _down ? 1 : 0);
    }
    void StickX(Sint16 _value) { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, _value); }
    void StickY(Sint16 _value) { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, _value); }
    void Unplug() {
        if (!joystick) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

    // Hands SDL's pending events to the mapper, as the window host does before a frame.
    static void Pump(platform::SdlEventMapper& _mapper) {
        SDL_PumpEvents();
        for (SDL_Event event; SDL_PollEvent(&event);) _mapper.Handle(event);
    }

private:
    SDL_Joystick* joystick = nullptr;
};

// SDL's game controller subsystem (and the joystick and event ones under it) for the object's life.
class GamepadSubsystem {
public:
    GamepadSubsystem() : ok(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
    ~GamepadSubsystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    GamepadSubsystem(const GamepadSubsystem&) = delete;
    GamepadSubsystem& operator=(const GamepadSubsystem&) = delete;

    const bool ok;
};

}  // namespace testing_support
