#pragma once

#include <chrono>

#include "game/core/DesignValues.h"

namespace game {

// The run timer: a run lasts TotalTime of play, hurries the player for the last HurryUpTime, and
// a time pickup adds PickupAddTime.
struct DesignValues::TimerValues {
    static constexpr std::chrono::milliseconds TimeStep{500};
    static constexpr std::chrono::milliseconds TotalTime = std::chrono::minutes{2};
    static constexpr std::chrono::milliseconds HurryUpTime = std::chrono::seconds{30};
    static constexpr std::chrono::milliseconds PickupAddTime = std::chrono::seconds{20};
    static constexpr float ChanceEnemySpawnsTimePickup = 0.5f;
};

}  // namespace game
