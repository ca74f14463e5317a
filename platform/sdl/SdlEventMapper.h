#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/Input.h"

namespace platform {

// Turns SDL events into engine::Input events: keys, mouse (pointer 0), touch fingers (pointers
// from 1), game controllers, and app pause/focus. Reports the requests meant for the host itself.
class SdlEventMapper {
public:
    enum class HostRequest { None, Quit, ToggleFullscreen };

    SdlEventMapper() = default;
    ~SdlEventMapper();
    SdlEventMapper(const SdlEventMapper&) = delete;
    SdlEventMapper& operator=(const SdlEventMapper&) = delete;

    // The window's size in window coordinates and its drawable size in pixels (they differ on
    // high-density screens); pointer positions are handed to the game in drawable pixels.
    void SetViewport(int _windowWidth, int _windowHeight, int _pixelWidth, int _pixelHeight);
    HostRequest Handle(const SDL_Event& _event);
    // True between the app going to the background (or the window being minimised) and its return.
    bool InBackground() const { return paused; }

    // The engine key for an SDL key code, if the game knows it.
    static std::optional<engine::Key> KeyFor(SDL_Keycode _code);
    // The engine key a controller button stands for, if any.
    static std::optional<engine::Key> KeyFor(SDL_GameControllerButton _button);

    // A stick pushed past this (of 32767) presses its direction; it releases below half of it.
    static constexpr int StickPress = 16000;

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& _event);
    void HandleFinger(const SDL_TouchFingerEvent& _event);
    void HandleStick(const SDL_ControllerAxisEvent& _event);
    void HandleWindow(const SDL_WindowEvent& _event);
    void SetPaused(bool _paused);
    void StickAxis(int _value, engine::Key _key, bool& _held);
    void SetStickKey(engine::Key _key, bool& _held, bool _pressed);
    engine::Vec2 FromWindow(float _x, float _y) const;

    int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
    bool paused = false;
    bool stickLeft = false, stickRight = false, stickUp = false, stickDown = false;
    // Live touch fingers and the pointer ids they were given (the lowest free id from 1).
    std::map<SDL_FingerID, int> fingers;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
};

}  // namespace platform
