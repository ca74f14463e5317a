#pragma once

#include "engine/core/GameObject.h"

namespace content::room_art {

enum class FloorLook { Slabs, Sand };

// The floor of a room: the floor area, one board the floor board manager tiles over it before the
// room's first frame, and the divider it shows in every fourth or fifth room.
void FloorBoards(engine::GameObject& _room, FloorLook _look);

}  // namespace content::room_art
