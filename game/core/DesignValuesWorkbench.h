#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "game/core/DesignValues.h"
#include "game/core/GameEnums.h"

namespace game {

// The chip bench: what a chip costs, which kind a bought chip is (weights walked in this order)
// and the gold a scrap pays by its efficiency.
struct DesignValues::WorkbenchValues {
    static constexpr std::uint32_t ChipCost = 200;
    static constexpr std::array<std::pair<ChipType, float>, 4> ChipChance{{
        {ChipType::Power, 0.36f},
        {ChipType::Defense, 0.27f},
        {ChipType::Utility, 0.27f},
        {ChipType::Wildcard, 0.1f},
    }};
    static constexpr std::uint32_t FairYield = 25;
    static constexpr std::uint32_t GoodYield = 75;
    static constexpr std::uint32_t GreatYield = 125;
    static constexpr std::uint32_t ExcellentYield = 250;
    static constexpr std::uint32_t AmazingYield = 1000;
};

}  // namespace game
