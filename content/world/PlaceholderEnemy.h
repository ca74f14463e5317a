#pragma once

#include <memory>

#include "game/core/BattleCombatant.h"

namespace content {

// A stand-in enemy body until the battle's enemy kinds arrive: it stands in its room, the state
// machine finds it as the enemy lead, and it falls to the first attack that reaches it.
class PlaceholderEnemy : public game::BattleCombatant {
public:
    bool IsHeroine() const override { return false; }
    bool IsDead() const override { return dead; }
    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket> _packet) override;
    void OnBattleEnd() override {}

private:
    bool dead = false;
};

}  // namespace content
