#pragma once

namespace engine {
class World;
}

namespace game {

// A pad player's way to take what lies on the island. Between battles, each press of the south
// button taps one thing a finger could tap there, at the point its tap would land and through the
// same pointer path: a lying coin or heart shard first, then a body with loot left, then a station.
class PadCollect {
public:
    // Reads this frame's input; true when a press tapped something. Call once per frame.
    static bool Poll(engine::World& _world);
};

}  // namespace game
