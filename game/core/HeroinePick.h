#pragma once

#include <variant>

#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"

namespace game {

class BGirlSelectOverlay;

// Who takes over when a heroine falls: known at once, or chosen in the heroine picker that was
// opened for it (null once the picker is gone).
using HeroinePick = std::variant<Alien, engine::Ref<BGirlSelectOverlay>>;

}  // namespace game
