#include "game/core/AcquiredStats.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "game/core/SaveMending.h"

namespace game {

int AcquiredStats::operator[](StatType _type) const {
    switch (_type) {
        case StatType::Health: return health;
        case StatType::Stamina: return stamina;
        case StatType::Attack: return attack;
        case StatType::Block: return shield;
    }
    return -1;
}

bool AcquiredStats::operator[](AbiltyType _type) const {
    switch (_type) {
        case AbiltyType::ChargeAttack: return auraUnlocked;
        case AbiltyType::BiggerCombo: return x2AttackUnlocked;
        case AbiltyType::Counter: return x3AttackUnlocked;
    }
    return false;
}

int AcquiredStats::TotalUnlockedAbilities() const {
    return static_cast<int>(auraUnlocked) + static_cast<int>(x2AttackUnlocked) + static_cast<int>(x3AttackUnlocked);
}

void AcquiredStats::IncrementStat(StatType _type) {
    std::int32_t* count = nullptr;
    switch (_type) {
        case StatType::Health: count = &health; break;
        case StatType::Stamina: count = &stamina; break;
        case StatType::Attack: count = &attack; break;
        case StatType::Block: count = &shield; break;
    }
    if (!count) throw engine::OutOfRangeError("IncrementStat: no stat of type " + std::to_string(static_cast<int>(_type)));
    *count = std::min(*count + 1, MaxStatCount);
}

void AcquiredStats::UnlockAbility(AbiltyType _type) {
    switch (_type) {
        case AbiltyType::ChargeAttack: auraUnlocked = true; break;
        case AbiltyType::BiggerCombo: x2AttackUnlocked = true; break;
        case AbiltyType::Counter: x3AttackUnlocked = true; break;
    }
}

void AcquiredStats::MendImpossibleValues(std::string_view _path) {
    const auto what = [&](std::string_view _member) { return fmt::format("{}.{}", _path, _member); };
    for (auto [member, count] : {std::pair{"health", &health}, {"stamina", &stamina}, {"attack", &attack}, {"shield", &shield}})
        SaveMending::KeepWithin(what(member), *count, 0, MaxStatCount);
    SaveMending::KeepWithin(what("EquippedAuraIndex"), EquippedAuraIndex, -1, static_cast<std::int32_t>(AuraCount) - 1);
}

}  // namespace game
