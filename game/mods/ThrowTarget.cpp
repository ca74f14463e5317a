/*
 * Picks a landing spot by adding whole-number random offsets to the current room's centre, drawn
 * anew at each call.
 */
#include "game/mods/ThrowTarget.h"

#include "engine/core/Random.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

engine::Vec2 ThrowTarget::InCurrentRoom() {
    const int x = engine::Random::Range(-307, 307);
    const int y = engine::Random::Range(-200, 50);
    return BWorldMapDragger::CurrentRoomCentre() + engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace game
