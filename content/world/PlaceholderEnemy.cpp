#include "content/world/PlaceholderEnemy.h"

#include "game/battle/AttackPacket.h"
#include "game/core/BattleManager.h"

namespace content {

void PlaceholderEnemy::SetTakeDamagePacket(std::shared_ptr<game::AttackPacket> _packet) {
    if (dead || !_packet) return;
    dead = true;
    game::BattleManager::OnCurrentEnemyLeadDied();
}

}  // namespace content
