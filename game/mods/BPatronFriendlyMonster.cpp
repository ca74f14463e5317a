/*
 * Tosses gold at the top of a hop, a limited number of times a battle. onStartBattle() clears the
 * count, doAction() spends one throw and queues the hop, and toss() runs as the callback between
 * rise and fall.
 */
#include "game/mods/BPatronFriendlyMonster.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/mods/ThrowTarget.h"
#include "game/world/BCurrencyPool.h"

namespace game {

void BPatronFriendlyMonster::onStartBattle() {
    throwCount = 0;
    BTimeBasedFrienlyMonster::onStartBattle();
}

void BPatronFriendlyMonster::doAction() {
    engine::Transform* body = Body();
    if (throwCount >= maxThrows || !body) return;
    // Counted when the hop starts, not when the coin leaves: with maxThrows at 3, a fourth action
    // returns above without even a hop.
    ++throwCount;
    const float time = tweenTime();
    engine::SequenceHandle sequence = newSequence();
    sequence.Append(engine::TweenLocalMoveY(*body, originalFMLocalPos.y + RiseHeight, time).SetEase(engine::Ease::OutQuad));
    addShadowBounce(sequence, 0.0f);
    const engine::Ref<BPatronFriendlyMonster> self(this);
    sequence.InsertCallback(time, [self] {
        if (const BPatronFriendlyMonster* monster = self.Get()) monster->toss();
    });
    sequence.Insert(time, engine::TweenLocalMoveY(*body, originalFMLocalPos.y, time).SetEase(engine::Ease::OutBounce));
}

void BPatronFriendlyMonster::toss() const {
    const engine::Transform* body = Body();
    // Without a body the coin starts from the monster's own position.
    const engine::Vec2 from = body ? body->GetPosition() : transform().GetPosition();
    BCurrencyPool::CreateGoldAtLocation(ThrowTarget::InCurrentRoom(), from);
    playActionSound();
}

}  // namespace game
