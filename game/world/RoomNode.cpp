#include "game/world/RoomNode.h"

#include <algorithm>

namespace game {

bool RoomNode::HoldsEnemy() const {
    return std::ranges::any_of(Enemies, [](const engine::Ref<BattleCombatant>& _enemy) { return _enemy != nullptr; });
}

}  // namespace game
