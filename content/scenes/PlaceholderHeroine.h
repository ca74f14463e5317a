#pragma once

#include <memory>

#include "game/core/BattleCombatant.h"

namespace content {

// A stand-in heroine agent until the battle's heroine agents arrive: the navigator's opening
// waits for a heroine agent when a heroine is already unlocked, and the state machine takes it
// as the player lead. It cannot fight and takes no harm, so an enemy room stays blocked.
class PlaceholderHeroine : public game::BattleCombatant {
public:
    bool IsHeroine() const override { return true; }
    bool IsDead() const override { return false; }
    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket>) override {}
    void OnBattleEnd() override {}
};

}  // namespace content
