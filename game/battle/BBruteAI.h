#pragma once

#include "game/battle/BBruteAgent.h"
#include "game/battle/BEnemyAI.h"

namespace game {

// The brute's decision loop: the generic idle, then attack, block or nothing.
class BBruteAI : public BEnemyAI<BBruteAgent> {};

}  // namespace game
