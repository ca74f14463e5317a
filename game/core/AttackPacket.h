#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/BattleCombatant.h"

namespace game {

// One attack in flight from an agent to its opponent: built by the attacker, handed to the state
// machine (BattleManager::AttackOpponent), held by the receiver until it is resolved.
class AttackPacket {
public:
    // Damage = (stat / 4 + 1) × power, rounded down to one decimal, then ×1.75 when critical. A stat
    // of -1 makes a raw packet: Damage = power (rounded the same way), never multiplied.
    // DamageLandTime is the game clock now.
    AttackPacket(engine::Ref<BattleCombatant> _source, float _attackStat, float _attackPower, bool _critical);
    virtual ~AttackPacket() = default;

    bool IsRaw() const { return raw; }
    // "Attack packet source, {0}, with damage, {1}".
    std::string ToString() const;

    // The attacking agent.
    engine::Ref<BattleCombatant> Source;
    float Damage = 0.0f;
    bool Critical = false;
    // Game-clock seconds at which the hit counts as landing (perfect-block timing).
    float DamageLandTime = 0.0f;

private:
    bool raw = false;
};

// Drains stamina only (a ground pound); never critical.
class StaminaDamagePacket : public AttackPacket {
public:
    StaminaDamagePacket(engine::Ref<BattleCombatant> _source, float _attackStat, float _attackPower)
        : AttackPacket(std::move(_source), _attackStat, _attackPower, false) {}
};

// A heroine's charge attack.
class AuraAttackPacket : public AttackPacket {
public:
    using AttackPacket::AttackPacket;
};

// Raw health damage that ignores blocking and causes no hit-stop (the poison mod).
class PoisonAttackPacket : public AttackPacket {
public:
    PoisonAttackPacket(engine::Ref<BattleCombatant> _source, float _rawDamage)
        : AttackPacket(std::move(_source), -1.0f, _rawDamage, false) {}
};

// A friendly monster's attack.
class FMAttackPacket : public AttackPacket {
public:
    using AttackPacket::AttackPacket;
};

}  // namespace game
