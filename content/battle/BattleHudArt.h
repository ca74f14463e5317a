#pragma once

#include <memory>

#include "game/core/GameEnums.h"

namespace engine {
class Image;
}

// The battle HUD's pictures, painted once on first use. Each is shared by every HUD built.
namespace content::battlehud {

// A top-lit vertical shade (white at the top to a darker grey at the bottom); tinted by the
// image's colour it turns a flat face into a rounded one.
std::shared_ptr<const engine::Image> Sheen();
// A soft round glow, opaque in the middle and fading to nothing at the rim.
std::shared_ptr<const engine::Image> SoftGlow();
// A cream sword, point up and to the right.
std::shared_ptr<const engine::Image> SwordIcon();
// A cream heater shield with a blue boss.
std::shared_ptr<const engine::Image> ShieldIcon();
// Two arrows passing each other, white.
std::shared_ptr<const engine::Image> SwapArrows();
// The heroine's face on a card in her colour, with the swap badge on its lower right: the HUD
// portrait. Every colour is in the picture, so tinting it grey greys all of it.
std::shared_ptr<const engine::Image> HudPortrait(game::Alien _heroine);
// A red heart (health) and a yellow lightning bolt (stamina).
std::shared_ptr<const engine::Image> HeartIcon();
std::shared_ptr<const engine::Image> BoltIcon();

}  // namespace content::battlehud
