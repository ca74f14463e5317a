#pragma once

#include <SDL.h>

// SDL events as the system would send them, for feeding the event mapper and the window host.
namespace sdl_test_events {

inline SDL_Event Plain(Uint32 _type) {
    SDL_Event e{};
    e.type = _type;
    return e;
}

inline SDL_Event KeyEvent(SDL_Keycode _code, bool _down, bool _repeat = false) {
    SDL_Event e = Plain(_down ? SDL_KEYDOWN : SDL_KEYUP);
    e.key.keysym.sym = _code;
    e.key.repeat = _repeat ? 1 : 0;
    return e;
}

inline SDL_Event WindowEvent(Uint8 _what) {
    SDL_Event e = Plain(SDL_WINDOWEVENT);
    e.window.event = _what;
    return e;
}

}  // namespace sdl_test_events
