#pragma once

#include <array>

#include "game/core/BaseStats.h"
#include "game/core/ComboData.h"
#include "game/core/DesignValues.h"
#include "game/core/StaminaData.h"

namespace game {

// The three heroines. A heroine fights with the first two combo steps, and with all three once
// BiggerCombo is bought.
// Combo step columns: clip number, hold for heavy, early timing, late timing, re-allow blocking,
// land frame, land percent, damage modifier.

struct DesignValues::Cinderjack {
    static constexpr game::BaseStats BaseStats{3.0f, 2.0f, 3.0f, 4.0f};
    static constexpr float Attack1Power = 2.9f;
    static constexpr float ComboCooldownTime = 0.15f;
    static constexpr game::StaminaData StaminaData{3.6f, 0.75f, 3.0f, 1.0f};
    static constexpr std::array<game::ComboData, 3> ComboData{{
        {1, 0.0f, 0.5f, 0.2f, 0.15f, 2, 0.5f, 1.0f},
        {2, 0.0f, 0.5f, 0.2f, 0.15f, 1, 0.6f, 1.3f},
        {3, 0.25f, 0.5f, 0.2f, 0.2f, 1, 0.5f, 1.65f},
    }};
};

struct DesignValues::Zipstreak {
    static constexpr game::BaseStats BaseStats{1.0f, 5.0f, 2.0f, 4.0f};
    static constexpr float Attack1Power = 1.9f;
    static constexpr float ComboCooldownTime = 0.0f;
    static constexpr game::StaminaData StaminaData{3.1f, 0.75f, 3.0f, 1.0f};
    static constexpr std::array<game::ComboData, 3> ComboData{{
        {1, 0.0f, 0.5f, 0.2f, 0.15f, 2, 0.5f, 1.0f},
        {2, 0.0f, 0.5f, 0.2f, 0.25f, 1, 0.5f, 1.5f},
        {3, 0.0f, 0.5f, 0.2f, 0.15f, 1, 0.5f, 2.1f},
    }};
};

struct DesignValues::Voltcrag {
    static constexpr game::BaseStats BaseStats{4.0f, 3.0f, 4.0f, 1.0f};
    static constexpr float Attack1Power = 3.0f;
    static constexpr float ComboCooldownTime = 0.25f;
    static constexpr game::StaminaData StaminaData{4.2f, 0.75f, 3.0f, 1.0f};
    static constexpr std::array<game::ComboData, 3> ComboData{{
        {1, 0.0f, 0.4f, 0.2f, 0.15f, 2, 0.5f, 1.0f},
        {2, 0.0f, 0.4f, 0.2f, 0.15f, 1, 0.6f, 1.4f},
        {3, 0.1f, 0.4f, 0.2f, 0.2f, 3, 0.5f, 1.8f},
    }};
};

}  // namespace game
