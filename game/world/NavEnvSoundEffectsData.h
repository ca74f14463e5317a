#pragma once

#include <vector>

#include "game/util/BAudioManager.h"

namespace game {

// The world map's sounds: pickups and stations, the secret rooms and the heroines' steps.
struct NavEnvSoundEffectsData {
    BAudioManager::Clip CoinPickupSound;
    BAudioManager::Clip TimePickupSound;
    BAudioManager::Clip StationActivateSound;
    BAudioManager::Clip EnterSecretRoomSound;
    std::vector<BAudioManager::Clip> voltcragFootSteps;
    BAudioManager::Clip cinderjackMove;
    BAudioManager::Clip zipstreakMove;
};

}  // namespace game
