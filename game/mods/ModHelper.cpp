/*
 * Maps a mod type to its chip kind through a single switch.
 */
#include "game/mods/ModHelper.h"

#include "engine/core/Assert.h"

namespace game {

ChipType ModHelper::GetChipForMod(ModType _mod) {
    switch (_mod) {
        case ModType::Poison:
        case ModType::Sap:
        case ModType::Crit:
        case ModType::Slow: return ChipType::Power;
        case ModType::Heal:
        case ModType::Shield:
        case ModType::ActiveRefresh: return ChipType::Defense;
        case ModType::Gear:
        case ModType::Drain:
        case ModType::IdleEarn: return ChipType::Utility;
    }
    // Reached only by a value that matches no case above, so a new mod type needs its own case or
    // it throws here.
    throw engine::OutOfRangeError("no mod type left to check");
}

}  // namespace game
