#pragma once

#include "game/battle/EnemyKindSupport.h"
#include "game/core/BaseStats.h"
#include "game/core/DesignValuesEnemies.h"
#include "game/core/RandomRangedValue.h"

namespace game {

// The numbers a flying kind reads from its table (the flyer's Squid, Viduri's and the big
// flyer's Viduri): the same shape for all of them, so the kinds differ only in which they read.
// While the heroine is stunned they switch to the stunned weights and stop idling.
struct FlyerTuning {
    BaseStats Stats;
    float StaminaForAttack;
    float AttackCooldownTime;
    float BlockCooldownTime;
    ActionWeights<3> Weights;
    ActionWeights<3> WeightsWhenPlayerStunned;
    // The projectile's power.
    float Attack1Power;
    // The ground pound's power.
    float Attack2Power;
    float IdleTime;
    float IdleTimeWhenPlayerStunned;
    RandomRangedValue Pattern1TravelTime;

    template <class Table>
    static constexpr FlyerTuning Of() {
        return {Table::Stats,           Table::HiddenStats.StaminaForAttack,
                Table::HiddenStats.AttackCooldownTime, Table::HiddenStats.BlockCooldownTime,
                Table::Weights,         Table::WeightsWhenPlayerStunned,
                Table::Attack1Power,    Table::RawStaminaDamage,
                Table::IdleTime,        Table::IdleTimeWhenPlayerStunned,
                Table::Pattern1TravelTime};
    }

    const ActionWeights<3>& WeightsNow() const {
        return enemy_kind::HeroineIsStunned() ? WeightsWhenPlayerStunned : Weights;
    }
    float Weight(AgentActions _action) const { return enemy_kind::ActionWeight(WeightsNow(), _action); }
    float IdleTimeNow() const { return enemy_kind::HeroineIsStunned() ? IdleTimeWhenPlayerStunned : IdleTime; }
};

}  // namespace game
