#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/BattleCombatant.h"

namespace game {

// One room of the island's chain. Nodes are shared so that a late callback (an internet check that
// reports a frame later) can still hold the room it was started for; the chain breaks its links
// when it lets a node go, so no ownership cycle outlives it.
struct RoomNode {
    RoomNode(engine::GameObject* _handle, bool _isSpecialRoom) : Handle(_handle), IsSpecialRoom(_isSpecialRoom) {}

    // The room's scene object; its position is the room's centre. Null once the room is destroyed.
    engine::Ref<engine::GameObject> Handle;
    // A secret room hanging above or below the main path.
    bool IsSpecialRoom = false;
    // Next room of the main path; null for the tail.
    std::shared_ptr<RoomNode> Right;
    // Main-path nodes: the secret room above. A secret room below: the main-path room.
    std::shared_ptr<RoomNode> Up;
    // Main-path nodes: the secret room below. A secret room above: the main-path room.
    std::shared_ptr<RoomNode> Down;
    // The enemies standing in the room; a destroyed enemy reads as null.
    std::vector<engine::Ref<BattleCombatant>> Enemies;

    // The room's centre in the world (the origin when its object is gone).
    engine::Vec2 Center() const { return Handle ? Handle->transform().GetPosition() : engine::Vec2{}; }
    // An enemy that still exists stands in the room.
    bool HoldsEnemy() const;
};

}  // namespace game
