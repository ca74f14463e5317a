#pragma once

#include "game/core/GameEnums.h"

namespace game {

// The workbench's rules that other screens share.
class WorkbenchManager {
public:
    // A chip kind drawn by the chip odds: Power 36 %, Defense 27 %, Utility 27 %, Wildcard 10 %.
    static ChipType GetRandomChip();
};

}  // namespace game
