#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace platform {

// A colour channel in [0, 1] as a byte, rounded and clamped (NaN reads as 0).
inline std::uint8_t ToByte(float _channel) {
    if (!(_channel > 0.0f)) return 0;
    if (_channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(_channel * 255.0f));
}

inline SDL_Color ToSdlColor(const engine::Color& _color) {
    return {ToByte(_color.r), ToByte(_color.g), ToByte(_color.b), ToByte(_color.a)};
}

}  // namespace platform
