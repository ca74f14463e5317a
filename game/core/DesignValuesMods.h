#pragma once

#include "game/core/DesignValues.h"

namespace game {

// The equipped mods' numbers by upgrade level u (0..5). Most values move from their initial to
// their final amount over levels 0..4 and hold there; level 5 adds the mod's final perk. The
// chance rules draw a uniform r in [0, 1] from the game's generator, only when the rule needs it.
struct DesignValues::Mod {
    static constexpr int MaxUpgrade = 6;
    // The highest stored upgrade level, the one with the final perk.
    static constexpr int TopLevel = 5;

    // How far level u has moved from the initial to the final amount: u / 4, at most 1.
    static float Progress(int _level);
    static float Interpolate(float _initial, float _final, int _level);

    struct Poison;
    struct Gear;
    struct Heal;
    struct Sap;
    struct Shield;
    struct SlowDrain;
    struct IdleEarn;
    struct ActiveRefresh;
    struct Crit;
    struct Slow;
};

struct DesignValues::Mod::Poison {
    static constexpr float chance = 0.1f;
    static constexpr float Frequency = 1.0f;
    static constexpr float initialDamageAmount = 0.5f;
    static constexpr float finalDamageAmount = 1.5f;
    static constexpr float duration = 5.0f;
    static constexpr float chanceForPerma = 0.3f;

    static bool ShouldPoison();
    static float GetDamage(int _level);
    // 5 s; at the top level, with chance 0.3, the largest float: the poison never wears off.
    static float GetDuration(int _level);
};

struct DesignValues::Mod::Gear {
    static constexpr int MaxThrows = 10;
    static constexpr float initialAmount = 12.0f;
    static constexpr float finalAmount = 4.0f;
    static constexpr float doubleChance = 1.0f;

    // Seconds between two gold throws.
    static float GetInterval(int _level);
    static float GetDoubleGetChance(int _level);
};

struct DesignValues::Mod::Heal {
    static constexpr float initialAmount = 0.1f;
    static constexpr float finalAmount = 0.5f;
    static constexpr float chance = 0.05f;
    static constexpr float specialModifier = 5.0f;
    static constexpr float finalInterval = 3.0f;

    // At the top level, with chance 0.05, five times the amount.
    static float GetAmount(int _level);
    static float GetInterval(int _level);
};

struct DesignValues::Mod::Sap {
    static constexpr float initialAmount = 0.2f;
    static constexpr float finalAmount = 0.4f;
    static constexpr float percentToStun = 0.2f;

    // At the top level, with chance 0.2, 1: the whole stamina.
    static float GetAmount(int _level);
};

struct DesignValues::Mod::Shield {
    static constexpr float WhenToBlock = 0.75f;
    static constexpr float initialAmount = 0.05f;
    static constexpr float finalAmount = 0.15f;
    static constexpr float perfectBlockChance = 0.3f;

    static float GetChance(int _level);
    static bool ShouldPerfectBlock(int _level);
};

struct DesignValues::Mod::SlowDrain {
    static constexpr float initialAmount = 0.9f;
    static constexpr float finalAmount = 0.5f;
    static constexpr float percentToSpawn = 0.2f;

    static float GetSlowFactor(int _level);
    static bool ShouldSpawnTime(int _level);
};

struct DesignValues::Mod::IdleEarn {
    static constexpr int gearCap = 500;
    static constexpr int gearMaxCap = 1000;
    static constexpr int EarnPeriodMinutes = 1;
    static constexpr int initialGearPerEarn = 1;
    static constexpr int finalGearPerEarn = 5;

    static int GetCap(int _level);
    // Gold earned per period, rounded to a whole number.
    static int GetEarn(int _level);
};

struct DesignValues::Mod::ActiveRefresh {
    static constexpr float initialPercentStaminaRegained = 0.6f;
    static constexpr float finalPercentStaminaRegained = 1.0f;
    static constexpr float refreshOpportunityWindow = 0.75f;
    static constexpr float successWindow = 0.1f;
    static constexpr float refreshOpportunityWindowLax = 1.0f;
    static constexpr float successWindowLax = 0.3f;

    static float GetPercentStaminaRegained(int _level);
    static float GetOpportunityWindow(int _level);
    static float GetSuccessWindow(int _level);
};

struct DesignValues::Mod::Crit {
    static constexpr float initialChance = 0.03f;
    static constexpr float finalChance = 0.07f;
    static constexpr float instaKillChance = 0.02f;

    static bool ShouldCrit(int _level);
    // _power; at the top level, with chance 0.02, the largest float: a kill.
    static float GetDamage(int _level, float _power);
};

struct DesignValues::Mod::Slow {
    static constexpr float finalSlowChance = 0.15f;
    static constexpr float finalSlowAmount = 0.5f;
    static constexpr float chanceToStop = 0.2f;
    static constexpr float initialSlowDuration = 2.0f;
    static constexpr float finalSlowDuration = 4.0f;

    static bool ShouldSlow(int _level);
    // The enemy's speed factor: 0.5; at the top level, with chance 0.2, 0: the enemy stops.
    static float GetSlowFactor(int _level);
    static float GetSlowDuration(int _level);
};

}  // namespace game
