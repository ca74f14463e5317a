#pragma once

#include "game/battle/BSpinnerAgent.h"
#include "game/battle/BEnemyAI.h"

namespace game {

// The spinner's decision loop, also the driller's (a spinner agent): the generic idle, then
// attack, block or nothing.
class BSpinnerAI : public BEnemyAI<BSpinnerAgent> {};

}  // namespace game
