#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// One attack in flight between the two fighters; the battle defines the packet kinds.
class AttackPacket;

// What the state machine asks of the two fighters of a battle. The heroine and enemy agents derive
// from it; the operations only a heroine answers do nothing on an enemy.
class BattleCombatant : public engine::Component {
public:
    // True for a heroine's agent (the player party lead), false for an enemy's.
    virtual bool IsHeroine() const = 0;
    virtual bool IsDead() const = 0;
    // Takes an attack aimed at this combatant; only delivered while the battle runs.
    virtual void SetTakeDamagePacket(std::shared_ptr<AttackPacket> _packet) = 0;
    // The battle is over: stop blocking and stop listening to the opponent's wind-ups.
    virtual void OnBattleEnd() = 0;

    // Heroine: the battle starts (battle-start voice).
    virtual void OnBattleStart() {}
    // Heroine: the enemy fell (victory voice).
    virtual void OnBattleWon() {}
    // Heroine: she fell; her shown health runs down to 0.
    virtual void FakeZeroHealth() {}
    // Heroine: back to full health and stamina after a revive.
    virtual void Revive() {}
};

}  // namespace game
