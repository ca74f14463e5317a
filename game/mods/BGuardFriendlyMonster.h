#pragma once

#include "game/mods/BBaseFriendlyMonster.h"

namespace game {

// Stands guard by the heroine in battles; it has no job of its own and moves quicker than the rest.
class BGuardFriendlyMonster : public BBaseFriendlyMonster {
public:
    float tweenTime() const override { return 0.2f; }
};

}  // namespace game
