/*
 * Supplies the driller's own stats, weights and timings to the behaviour inherited from the
 * spinner. Nothing is stored in the agent: the getters read the design table when asked, so tuning
 * is done there and not here.
 */
#include "game/battle/BDrillerAgent.h"

#include "game/battle/EnemyKindSupport.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
using Table = DesignValues::Driller;
}  // namespace

float BDrillerAgent::BlockCooldownTime() const { return Table::HiddenStats.BlockCooldownTime; }
float BDrillerAgent::idleTime() const { return Table::IdleTime; }
// The three weights are picked by action from the same table list, so one edit there shifts the
// balance between attacking, blocking and idling.
float BDrillerAgent::AttackWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Attack); }
float BDrillerAgent::BlockWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Block); }
float BDrillerAgent::DoNothingWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::DoNothing); }

float BDrillerAgent::baseHealthStat() const { return Table::Stats.Health; }
float BDrillerAgent::baseStaminaStat() const { return Table::Stats.Stamina; }
float BDrillerAgent::baseAttackStat() const { return Table::Stats.Attack; }
float BDrillerAgent::baseShieldStat() const { return Table::Stats.Shield; }
float BDrillerAgent::attack1Power() const { return Table::Attack1Power; }
float BDrillerAgent::attackCooldownTime() const { return Table::HiddenStats.AttackCooldownTime; }
const RandomRangedValue& BDrillerAgent::hitCountRange() const { return Table::LoopHitRange; }

}  // namespace game
