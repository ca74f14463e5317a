/*
 * Finds the art for a mod or a chip kind, returning a reference into this object or throwing when
 * the value has no entry.
 */
#include "game/workbench/SingleModUpgradeData.h"

#include <string>

#include "engine/core/Assert.h"

namespace game {

const SingleModUpgradeData::ModImage& SingleModUpgradeData::operator[](ModType _mod) const {
    const auto index = static_cast<std::size_t>(_mod);
    // One test covers both ends: a negative value cast to std::size_t becomes huge and fails too.
    if (index >= Mods.size()) throw engine::OutOfRangeError("no mod image for mod " + std::to_string(index));
    return Mods[index];
}

const SingleModUpgradeData::ModCircle& SingleModUpgradeData::CircleOf(ChipType _kind) const {
    switch (_kind) {
        case ChipType::Power: return Power;
        case ChipType::Defense: return Defense;
        case ChipType::Utility: return Utility;
        case ChipType::None:
        case ChipType::Wildcard: break;
    }
    throw engine::OutOfRangeError("no mod circle for chip kind " + std::to_string(static_cast<int>(_kind)));
}

}  // namespace game
