#pragma once

#include "engine/core/Math.h"

namespace game {

// Where the mods and friendly monsters toss what they throw (coins, time pickups): a random spot of
// the battle area around the current room's centre, 307 units either side and from 200 below to
// 50 above it.
class ThrowTarget {
public:
    static engine::Vec2 InCurrentRoom();
};

}  // namespace game
