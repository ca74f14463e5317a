#include "game/core/DesignValuesMods.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace game {

namespace {

constexpr float Largest = std::numeric_limits<float>::max();

bool AtTop(int _level) { return _level == DesignValues::Mod::TopLevel; }
// r ≤ _chance for a fresh uniform r.
bool DrawAtMost(float _chance) { return engine::Random::Value() <= _chance; }
// r < _chance for a fresh uniform r.
bool DrawBelow(float _chance) { return engine::Random::Value() < _chance; }

}  // namespace

float DesignValues::Mod::Progress(int _level) { return std::clamp(static_cast<float>(_level) * 0.25f, 0.0f, 1.0f); }

float DesignValues::Mod::Interpolate(float _initial, float _final, int _level) {
    return engine::Lerp(_initial, _final, Progress(_level));
}

bool DesignValues::Mod::Poison::ShouldPoison() { return DrawAtMost(chance); }
float DesignValues::Mod::Poison::GetDamage(int _level) { return Interpolate(initialDamageAmount, finalDamageAmount, _level); }
float DesignValues::Mod::Poison::GetDuration(int _level) {
    return AtTop(_level) && DrawAtMost(chanceForPerma) ? Largest : duration;
}

float DesignValues::Mod::Gear::GetInterval(int _level) { return Interpolate(initialAmount, finalAmount, _level); }
float DesignValues::Mod::Gear::GetDoubleGetChance(int _level) { return AtTop(_level) ? doubleChance : 0.0f; }

float DesignValues::Mod::Heal::GetAmount(int _level) {
    const float amount = Interpolate(initialAmount, finalAmount, _level);
    return AtTop(_level) && DrawAtMost(chance) ? amount * specialModifier : amount;
}
float DesignValues::Mod::Heal::GetInterval(int) { return finalInterval; }

float DesignValues::Mod::Sap::GetAmount(int _level) {
    return AtTop(_level) && DrawBelow(percentToStun) ? 1.0f : Interpolate(initialAmount, finalAmount, _level);
}

float DesignValues::Mod::Shield::GetChance(int _level) { return Interpolate(initialAmount, finalAmount, _level); }
bool DesignValues::Mod::Shield::ShouldPerfectBlock(int _level) { return AtTop(_level) && DrawBelow(perfectBlockChance); }

float DesignValues::Mod::SlowDrain::GetSlowFactor(int _level) { return Interpolate(initialAmount, finalAmount, _level); }
bool DesignValues::Mod::SlowDrain::ShouldSpawnTime(int _level) { return AtTop(_level) && DrawBelow(percentToSpawn); }

int DesignValues::Mod::IdleEarn::GetCap(int _level) { return AtTop(_level) ? gearMaxCap : gearCap; }
int DesignValues::Mod::IdleEarn::GetEarn(int _level) {
    const float earn = Interpolate(static_cast<float>(initialGearPerEarn), static_cast<float>(finalGearPerEarn), _level);
    return static_cast<int>(std::lround(earn));
}

float DesignValues::Mod::ActiveRefresh::GetPercentStaminaRegained(int _level) {
    return Interpolate(initialPercentStaminaRegained, finalPercentStaminaRegained, _level);
}
float DesignValues::Mod::ActiveRefresh::GetOpportunityWindow(int _level) {
    return AtTop(_level) ? refreshOpportunityWindowLax : refreshOpportunityWindow;
}
float DesignValues::Mod::ActiveRefresh::GetSuccessWindow(int _level) { return AtTop(_level) ? successWindowLax : successWindow; }

bool DesignValues::Mod::Crit::ShouldCrit(int _level) { return DrawAtMost(Interpolate(initialChance, finalChance, _level)); }
float DesignValues::Mod::Crit::GetDamage(int _level, float _power) {
    return AtTop(_level) && DrawAtMost(instaKillChance) ? Largest : _power;
}

bool DesignValues::Mod::Slow::ShouldSlow(int) { return DrawBelow(finalSlowChance); }
float DesignValues::Mod::Slow::GetSlowFactor(int _level) {
    return AtTop(_level) && DrawBelow(chanceToStop) ? 0.0f : finalSlowAmount;
}
float DesignValues::Mod::Slow::GetSlowDuration(int _level) {
    return Interpolate(initialSlowDuration, finalSlowDuration, _level);
}

}  // namespace game
