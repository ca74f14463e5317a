#pragma once

#include "game/core/DesignValues.h"
#include "game/core/StaminaData.h"

namespace game {

// What every fighter shares: health and stamina from the base stats, the damage formula's divisors,
// the charge grace period and the stun.
struct DesignValues::BaseAgentStats {
    static constexpr float BaseAgentHealth = 20.0f;
    static constexpr float MaxHealthModifier = 5.0f;
    static constexpr float BaseAgentStamina = 20.0f;
    static constexpr float MaxStaminaModifier = 5.0f;
    static constexpr float AttackDamageDivisor = 4.0f;
    static constexpr float ShieldReductionDivisor = 14.0f;
    static constexpr float ChargeGracePeriod = 0.2f;
    static constexpr float StunnedTime = 1.5f;
    static constexpr game::StaminaData StaminaData{5.0f, 1.0f, 14.0f, 1.0f};
};

// How the heroine's side of a battle feels: block and counter windows, hit-stops, critical hits.
struct DesignValues::PlayerBattleFeel {
    static constexpr float PerfectBlockTimingWindow = 0.1f;
    static constexpr float CounterAttackWindow = 0.5f;
    static constexpr float NormalHitSleepTime = 0.1f;
    static constexpr float PerfectBlockSleepTime = 0.3f;
    static constexpr float SuperArmorHitSleepTime = 0.2f;
    static constexpr float ArbitraryBattleNumbersScalar = 10.0f;
    static constexpr float CriticalDamageModifier = 1.75f;
};

}  // namespace game
