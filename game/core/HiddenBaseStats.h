#pragma once

#include "game/core/RandomRangedValue.h"

namespace game {

// An enemy kind's timing: the rest after an attack, the wind-up, the stamina an attack needs and
// the rest after a block.
struct HiddenBaseStats {
    constexpr HiddenBaseStats(float _attackCooldownTime, float _minTelegraphTime, float _maxTelegraphTime,
                              float _staminaForAttack, float _blockCooldownTime)
        : AttackCooldownTime(_attackCooldownTime),
          TelegraphTime(_minTelegraphTime, _maxTelegraphTime),
          StaminaForAttack(_staminaForAttack),
          BlockCooldownTime(_blockCooldownTime) {}

    float AttackCooldownTime;
    RandomRangedValue TelegraphTime;
    float StaminaForAttack;
    float BlockCooldownTime;
};

}  // namespace game
