#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/core/GameEnums.h"

namespace engine {
class Image;
}

namespace content::overlay {

// Size of a heroine portrait in pixels (and in canvas units on the picker).
inline constexpr engine::Vec2 PortraitSize{300.0f, 420.0f};

// The picker's card colour behind each heroine: ember for Corabel, teal for Nimette, violet for Grettal.
engine::Color PortraitCardColor(game::Alien _heroine);
// Head and shoulders of the heroine on a clear background, painted once and shared.
std::shared_ptr<const engine::Image> HeroinePortrait(game::Alien _heroine);

}  // namespace content::overlay
