/*
 * Draws random chips and values and scraps the player's chips. ScrapChips first asks CanScrap,
 * then rates the list with GetEfficiency, and only then lowers the live inventory counts.
 */
#include "game/workbench/WorkbenchManager.h"

#include <algorithm>

#include "game/core/DesignValuesWorkbench.h"
#include "game/core/PlayerManager.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

// True for an empty list; GetEfficiency calls it with two or three chips only, so its _chips[0]
// exists.
bool AllAre(std::span<const ChipType> _chips, ChipType _kind) {
    return std::all_of(_chips.begin(), _chips.end(), [_kind](ChipType _chip) { return _chip == _kind; });
}

}  // namespace

bool WorkbenchManager::CanBuyChip() { return PlayerManager::GoldCount() >= DesignValues::WorkbenchValues::ChipCost; }

ChipType WorkbenchManager::GetRandomChip() {
    return Utilities::GetWeightedRandomItem(DesignValues::WorkbenchValues::ChipChance);
}

ScrapEfficiency WorkbenchManager::GetEfficiency(std::span<const ChipType> _chips) {
    if (_chips.size() == 2) return AllAre(_chips, _chips[0]) ? ScrapEfficiency::Great : ScrapEfficiency::Good;
    if (_chips.size() == 3) {
        // Tested before the general match, which three wildcards would also pass as Excellent.
        if (AllAre(_chips, ChipType::Wildcard)) return ScrapEfficiency::Amazing;
        return AllAre(_chips, _chips[0]) ? ScrapEfficiency::Excellent : ScrapEfficiency::Great;
    }
    return ScrapEfficiency::Fair;
}

bool WorkbenchManager::CanScrap(std::span<const ChipType> _chips) {
    if (_chips.empty() || _chips.size() > MaxChipsToScrap) return false;
    for (const ChipType kind : _chips) {
        if (kind == ChipType::None) return false;
        const std::int32_t* owned = PlayerManager::ChipInventory().Find(kind);
        // Counts the kind over the whole list: Power, Power, Utility needs two Power chips, so
        // owning one refuses.
        const auto listed = std::count(_chips.begin(), _chips.end(), kind);
        if (!owned || *owned < listed) return false;
    }
    return true;
}

std::optional<ScrapEfficiency> WorkbenchManager::ScrapChips(std::span<const ChipType> _chips) {
    if (!CanScrap(_chips)) return std::nullopt;
    const ScrapEfficiency efficiency = GetEfficiency(_chips);
    // Find is dereferenced unchecked because CanScrap has found an entry for each kind. A kind
    // listed twice is lowered twice.
    for (const ChipType kind : _chips) --*PlayerManager::ChipInventory().Find(kind);
    return efficiency;
}

}  // namespace game
