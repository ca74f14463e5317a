#pragma once

#include "game/mods/BBaseFriendlyMonster.h"

namespace game {

// Comes out to cheer the heroine on in battles; it has no job of its own.
class BCoachFriendlyMonster : public BBaseFriendlyMonster {};

}  // namespace game
