#include "platform/sdl/SdlEventMapper.h"

#include <algorithm>

namespace platform {

using engine::Input;
using engine::Key;
using engine::PointerEvent;

SdlEventMapper::~SdlEventMapper() {
    for (const auto& [id, controller] : controllers) SDL_GameControllerClose(controller);
}

void SdlEventMapper::SetViewport(int _windowWidth, int _windowHeight, int _pixelWidth, int _pixelHeight) {
    windowWidth = std::max(_windowWidth, 1);
    windowHeight = std::max(_windowHeight, 1);
    pixelWidth = std::max(_pixelWidth, 1);
    pixelHeight = std::max(_pixelHeight, 1);
}

std::optional<Key> SdlEventMapper::KeyFor(SDL_Keycode _code) {
    const auto offset = [](Key _first, int _steps) { return static_cast<Key>(static_cast<int>(_first) + _steps); };
    if (_code >= SDLK_a && _code <= SDLK_z) return offset(Key::A, _code - SDLK_a);
    if (_code >= SDLK_0 && _code <= SDLK_9) return offset(Key::Num0, _code - SDLK_0);
    if (_code >= SDLK_F1 && _code <= SDLK_F12) return offset(Key::F1, _code - SDLK_F1);
    switch (_code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

std::optional<Key> SdlEventMapper::KeyFor(SDL_GameControllerButton _button) {
    switch (_button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadSouth;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadEast;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadNorth;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        default: return std::nullopt;
    }
}

SdlEventMapper::HostRequest SdlEventMapper::Handle(const SDL_Event& _event) {
    switch (_event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return HostRequest::Quit;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = _event.type == SDL_KEYDOWN;
            if (_event.key.keysym.sym == SDLK_F11)
                return down && !_event.key.repeat ? HostRequest::ToggleFullscreen : HostRequest::None;
            if (_event.key.repeat) break;
            if (const auto key = KeyFor(_event.key.keysym.sym)) Input::PushKey(*key, down);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(_event.button); break;
        case SDL_MOUSEMOTION:
            // Touches arrive on their own as fingers; SDL's mouse copies of them would double them.
            if (_event.motion.which != SDL_TOUCH_MOUSEID) {
                PointerEvent move{PointerEvent::Type::Move, 0, 0,
                                  FromWindow(static_cast<float>(_event.motion.x), static_cast<float>(_event.motion.y))};
                Input::PushPointer(move);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(_event.tfinger); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(_event.cdevice.which))
                controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto it = controllers.find(_event.cdevice.which); it != controllers.end()) {
                SDL_GameControllerClose(it->second);
                controllers.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = KeyFor(static_cast<SDL_GameControllerButton>(_event.cbutton.button)))
                Input::PushKey(*key, _event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: HandleStick(_event.caxis); break;
        case SDL_WINDOWEVENT:
            if (_event.window.event == SDL_WINDOWEVENT_CLOSE) return HostRequest::Quit;
            HandleWindow(_event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        default: break;
    }
    return HostRequest::None;
}

void SdlEventMapper::HandleMouseButton(const SDL_MouseButtonEvent& _event) {
    if (_event.which == SDL_TOUCH_MOUSEID) return;
    int button = 0;
    switch (_event.button) {
        case SDL_BUTTON_LEFT: button = 0; break;
        case SDL_BUTTON_RIGHT: button = 1; break;
        case SDL_BUTTON_MIDDLE: button = 2; break;
        default: return;
    }
    const auto type = _event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up;
    Input::PushPointer({type, 0, button, FromWindow(static_cast<float>(_event.x), static_cast<float>(_event.y))});
}

void SdlEventMapper::HandleFinger(const SDL_TouchFingerEvent& _event) {
    const engine::Vec2 position{_event.x * static_cast<float>(pixelWidth), _event.y * static_cast<float>(pixelHeight)};
    auto it = fingers.find(_event.fingerId);
    if (_event.type == SDL_FINGERDOWN) {
        if (it == fingers.end()) {
            int id = 1;
            while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& _f) { return _f.second == id; })) ++id;
            it = fingers.emplace(_event.fingerId, id).first;
        }
        Input::PushPointer({PointerEvent::Type::Down, it->second, 0, position});
        return;
    }
    // A move or lift of a finger we never saw go down (it touched before the window existed).
    if (it == fingers.end()) return;
    if (_event.type == SDL_FINGERMOTION) {
        Input::PushPointer({PointerEvent::Type::Move, it->second, 0, position});
        return;
    }
    Input::PushPointer({PointerEvent::Type::Up, it->second, 0, position});
    fingers.erase(it);
}

void SdlEventMapper::HandleStick(const SDL_ControllerAxisEvent& _event) {
    // SDL's sticks point y down: pushed up is negative.
    const bool x = _event.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!x && _event.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const int value = _event.value;
    StickAxis(value, x ? Key::PadRight : Key::PadDown, x ? stickRight : stickDown);
    StickAxis(-value, x ? Key::PadLeft : Key::PadUp, x ? stickLeft : stickUp);
}

void SdlEventMapper::StickAxis(int _value, Key _key, bool& _held) {
    // Pressed past StickPress, released below half of it: a wobble near the edge does not repeat.
    if (_value >= StickPress) SetStickKey(_key, _held, true);
    else if (_value < StickPress / 2) SetStickKey(_key, _held, false);
}

void SdlEventMapper::SetStickKey(Key _key, bool& _held, bool _pressed) {
    if (_held == _pressed) return;
    _held = _pressed;
    Input::PushKey(_key, _pressed);
}

void SdlEventMapper::HandleWindow(const SDL_WindowEvent& _event) {
    switch (_event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Input::PushAppFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::PushAppFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
    }
}

void SdlEventMapper::SetPaused(bool _paused) {
    // Minimising on a desktop and the mobile background notice can both report one change.
    if (paused == _paused) return;
    paused = _paused;
    Input::PushAppPause(_paused);
}

engine::Vec2 SdlEventMapper::FromWindow(float _x, float _y) const {
    return {_x * static_cast<float>(pixelWidth) / static_cast<float>(windowWidth),
            _y * static_cast<float>(pixelHeight) / static_cast<float>(windowHeight)};
}

}  // namespace platform
