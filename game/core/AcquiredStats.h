#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "game/core/GameEnums.h"
#include "game/core/PersistedFields.h"

namespace game {

// What the player bought for one heroine: up to three upgrades of each stat and the three
// abilities. Saved inside the progress record; the aura members travel with it unused.
class AcquiredStats {
public:
    static constexpr int MaxStatCount = 3;
    static constexpr std::size_t AuraCount = 10;

    int Health() const { return health; }
    int Stamina() const { return stamina; }
    int Attack() const { return attack; }
    int Shield() const { return shield; }
    bool AuraUnlocked() const { return auraUnlocked; }
    bool X2Unlocked() const { return x2AttackUnlocked; }
    bool X3Unlocked() const { return x3AttackUnlocked; }

    // The number of upgrades bought of that stat; -1 for a value outside StatType.
    int operator[](StatType _type) const;
    // Whether that ability is bought; false for a value outside AbiltyType.
    bool operator[](AbiltyType _type) const;

    bool IsStatMaxed(StatType _type) const { return (*this)[_type] == MaxStatCount; }
    int TotalUnlockedStats() const { return health + stamina + attack + shield; }
    int TotalUnlockedAbilities() const;
    // One more upgrade of the stat, never above MaxStatCount; a value outside StatType is an
    // out-of-range error.
    void IncrementStat(StatType _type);
    void UnlockAbility(AbiltyType _type);
    bool AllAurasUnlocked() const { return unlockedAuras.all(); }

    // A loaded record: stat counts into 0..MaxStatCount and the aura index to -1..AuraCount-1, one
    // log line per value changed (SaveMending); _path names the record in those lines.
    void MendImpossibleValues(std::string_view _path);

    // Walks the saved members in their saved order as (name, member): read-only to save them,
    // writable to load into them.
    template <PersistedSelf<AcquiredStats> Self, class Visitor>
    static void VisitPersisted(Self& _self, Visitor&& _visit) {
        _visit("health", _self.health);
        _visit("stamina", _self.stamina);
        _visit("attack", _self.attack);
        _visit("shield", _self.shield);
        _visit("auraUnlocked", _self.auraUnlocked);
        _visit("x2AttackUnlocked", _self.x2AttackUnlocked);
        _visit("x3AttackUnlocked", _self.x3AttackUnlocked);
        _visit("unlockedAuras", _self.unlockedAuras);
        _visit("EquippedAuraIndex", _self.EquippedAuraIndex);
    }

private:
    std::int32_t health = 0;
    std::int32_t stamina = 0;
    std::int32_t attack = 0;
    std::int32_t shield = 0;
    bool auraUnlocked = false;
    bool x2AttackUnlocked = false;
    bool x3AttackUnlocked = false;
    std::bitset<AuraCount> unlockedAuras;

public:
    // The equipped cosmetic aura; -1 = none. Nothing equips one.
    std::int32_t EquippedAuraIndex = -1;
};

}  // namespace game
