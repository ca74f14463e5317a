#pragma once

#include "game/battle/BTutorialAgent.h"
#include "game/battle/BEnemyAI.h"

namespace game {

// The training enemy's decision loop: the generic one, which the tutorial pauses and resumes
// around its lessons.
class BTutorialAI : public BEnemyAI<BTutorialAgent> {};

}  // namespace game
