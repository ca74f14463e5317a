#pragma once

#include <optional>
#include <span>

#include "game/core/GameEnums.h"

namespace game {

// The chip bench's rules: what a chip costs, which kind a bought chip is, and what scrapping one
// to three chips is worth. The more alike the scrapped chips, the better the efficiency.
class WorkbenchManager {
public:
    static constexpr std::size_t MaxChipsToScrap = 3;

    // Enough gold for a chip (200).
    static bool CanBuyChip();
    // A chip kind drawn by the chip odds: Power 36 %, Defense 27 %, Utility 27 %, Wildcard 10 %.
    static ChipType GetRandomChip();
    // Two chips: Great when alike, else Good. Three: Amazing for three wildcards, Excellent for
    // three of one other kind, else Great. Any other count: Fair.
    static ScrapEfficiency GetEfficiency(std::span<const ChipType> _chips);
    // One to three real chips that the inventory holds (a kind listed twice needs two).
    static bool CanScrap(std::span<const ChipType> _chips);
    // Takes one chip of each listed kind from the inventory and answers the efficiency. Takes
    // nothing and answers none when CanScrap refuses, so no count ever goes below zero. No save.
    static std::optional<ScrapEfficiency> ScrapChips(std::span<const ChipType> _chips);
};

}  // namespace game
