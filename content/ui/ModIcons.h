#pragma once

#include <memory>

#include "game/core/GameEnums.h"

namespace engine {
class Image;
}

namespace content::overlay {

// The icon of a mod: its mark on a round badge in the colour of the chip kind it is upgraded with.
// Painted once and shared.
std::shared_ptr<const engine::Image> ModIcon(game::ModType _type);

}  // namespace content::overlay
