#pragma once

#include <string>

#include "game/core/GameEnums.h"

namespace game {

// The enemy template of each kind, as template paths; an empty path means the kind was not
// authored. Set on the world-map object by the scene.
struct EnemyCollectionData {
    std::string scubaPrefab;
    std::string spinnerPrefab;
    std::string squidPrefab;
    std::string tankPrefab;
    std::string drillerPrefab;
    std::string viduriPrefab;

    // The template of the kind; a value outside EnemyType is an out-of-range error.
    const std::string& PrefabFor(EnemyType _type) const;
};

}  // namespace game
