#pragma once

#include <cstdint>

#include "game/core/DesignValues.h"
#include "game/core/GameEnums.h"

namespace game {

// The power levels that unlock purchases, and the caps that grow with promotion. The level
// functions answer the level the next purchase of that kind waits for, or -1 when it waits for
// none now. They read the live progress and the active heroine.
struct DesignValues::Cutoffs {
    static bool CanUseSecondModSlot();
    static std::uint32_t MaxGearCount();
    // The gold cap at that promotion: 1000, or 10000 at the second promotion.
    static std::uint32_t MaxGearCountAt(int _promotion);
    // Gold coins in a room: 1..2 before the first promotion, 2..5 after it, 5..7 after the second.
    static int GoldAmountPerRoom();
    static int GetLevelToBuyAlien();
    static int GetLevelToBuyStat();
    static int GetLevelToBuyAbility();
    static int GetLevelToBuyMod(ModType _type);
    static int GetLevelToBuyModStat(ModType _type);
};

}  // namespace game
