/*
 * Builds one sequence of two hops, out to the enemy and back, with the blow at the turning point.
 * Body and shadow move sideways together while addHop handles the height and the shadow's size.
 */
#include "game/mods/BFighterFriendlyMonster.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BAgent.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"

namespace game {

void BFighterFriendlyMonster::doAction() {
    engine::Transform* body = Body();
    if (!body) return;
    const float time = tweenTime();
    engine::SequenceHandle sequence = newSequence();
    sequence.Insert(0.0f, engine::TweenLocalMoveX(*body, originalFMLocalPos.x + LeapDistance, time).SetEase(engine::Ease::Linear));
    addHop(sequence, 0.0f);
    if (engine::Transform* shadow = Shadow())
        sequence.Insert(0.0f, engine::TweenLocalMoveX(*shadow, originalShadowLocalPos.x + LeapDistance, time).SetEase(engine::Ease::Linear));
    const engine::Ref<BFighterFriendlyMonster> self(this);
    // With a tweenTime of 0.5 the blow lands at 0.5 s and the monster is home at 1 s. The Ref
    // keeps the callback from using a monster that is gone.
    sequence.InsertCallback(time, [self] {
        if (const BFighterFriendlyMonster* monster = self.Get()) monster->strike();
    });
    sequence.Insert(time, engine::TweenLocalMoveX(*body, originalFMLocalPos.x, time).SetEase(engine::Ease::Linear));
    addHop(sequence, time);
    if (engine::Transform* shadow = Shadow())
        sequence.Insert(time, engine::TweenLocalMoveX(*shadow, originalShadowLocalPos.x, time).SetEase(engine::Ease::Linear));
}

void BFighterFriendlyMonster::strike() const {
    BattleCombatant* heroine = BattleManager::PlayerPartyLead();
    const auto* enemy = dynamic_cast<const BAgent*>(BattleManager::EnemyPartyLead());
    if (!heroine || !enemy) return;
    // An enemy with 500 maximum health takes a blow of power 10, whatever health it has left.
    const float power = powerAsPercentOfEnemyMaxHealth * enemy->MaxHealth();
    BattleManager::AttackOpponent(std::make_shared<FMAttackPacket>(engine::Ref<BattleCombatant>(heroine), -1.0f, power, false));
    playActionSound();
}

}  // namespace game
