#pragma once

#include <cstdint>

#include "game/core/AcquiredStats.h"
#include "game/core/DesignValues.h"
#include "game/core/GameEnums.h"

namespace game {

// What the workbench and the prize machine charge.
struct DesignValues::Costs {
    static constexpr CurrencyType StatCurrency = CurrencyType::Gold;
    static constexpr CurrencyType AbilityCurrency = CurrencyType::Gold;
    static constexpr std::uint32_t AbilityCost = 300;
    static constexpr std::uint32_t WinAPrizeCost = 200;
    static constexpr std::uint32_t ModPurchaseCost = 200;
    static constexpr std::uint32_t ModUpgradeCost = 150;
    static constexpr std::uint32_t FirstAlienCost = 1000;
    static constexpr std::uint32_t SecondAlienCost = 1000;

    // The next stat upgrade of a heroine, rising with every upgrade she already has
    // (50, 75, 105, 135, ... 560 for 0..12 bought).
    static std::uint32_t GetCostForStat(const AcquiredStats& _stat);
    // The next upgrade of the mod at its current level: 150 gold plus 50 per level, and one chip
    // below level 3, level - 1 chips from there.
    static void GetCostForModUpgrade(ModType _mod, int& _gearCost, int& _chipCost);
};

}  // namespace game
