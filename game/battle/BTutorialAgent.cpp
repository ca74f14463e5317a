/*
 * Feeds the spinner's attack with the tutorial's own table and adds no behaviour: each getter here
 * replaces the one in BSpinnerAgent, and whatever is not replaced, such as the block times of 2 to
 * 4 seconds, stays the spinner's.
 */
#include "game/battle/BTutorialAgent.h"

#include "game/battle/EnemyKindSupport.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
using Table = DesignValues::Tutorial;
}  // namespace

float BTutorialAgent::BlockCooldownTime() const { return Table::HiddenStats.BlockCooldownTime; }
float BTutorialAgent::idleTime() const { return Table::IdleTime; }
float BTutorialAgent::AttackWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Attack); }
float BTutorialAgent::BlockWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Block); }
float BTutorialAgent::DoNothingWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::DoNothing); }

float BTutorialAgent::baseHealthStat() const { return Table::Stats.Health; }
float BTutorialAgent::baseStaminaStat() const { return Table::Stats.Stamina; }
float BTutorialAgent::baseAttackStat() const { return Table::Stats.Attack; }
float BTutorialAgent::baseShieldStat() const { return Table::Stats.Shield; }
float BTutorialAgent::attack1Power() const { return Table::Attack1Power; }
float BTutorialAgent::attackCooldownTime() const { return Table::HiddenStats.AttackCooldownTime; }
// BSpinnerAgent::doAttack draws from this range at the start of each attack, so it alone sets how
// many strikes, and thereby how many blink passes, an attack has.
const RandomRangedValue& BTutorialAgent::hitCountRange() const { return Table::LoopHitRange; }

}  // namespace game
