#pragma once

#include "game/battle/BAgent.h"
#include "game/core/BattleManager.h"

namespace game {

// The heroine party lead as an agent, or null (no battle, or a fighter that is not an agent).
inline BAgent* PlayerLeadAgent() { return dynamic_cast<BAgent*>(BattleManager::PlayerPartyLead()); }

// The enemy party lead as an agent, or null.
inline BAgent* EnemyLeadAgent() { return dynamic_cast<BAgent*>(BattleManager::EnemyPartyLead()); }

}  // namespace game
