/*
 * Makes the monster hop, with a rise and a bouncing fall of tweenTime() each, and heals at the
 * point where the two meet. doAction() builds the sequence and heal() is its callback, so the
 * health arrives at the top of the jump and not when the action starts.
 */
#include "game/mods/BMedicFriendlyMonster.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BAgent.h"
#include "game/core/BattleManager.h"

namespace game {

void BMedicFriendlyMonster::doAction() {
    engine::Transform* body = Body();
    if (!body) return;
    const float time = tweenTime();
    engine::SequenceHandle sequence = newSequence();
    sequence.Append(engine::TweenLocalMoveY(*body, originalFMLocalPos.y + RiseHeight, time).SetEase(engine::Ease::OutQuad));
    addShadowBounce(sequence, 0.0f);
    const engine::Ref<BMedicFriendlyMonster> self(this);
    sequence.InsertCallback(time, [self] {
        if (const BMedicFriendlyMonster* monster = self.Get()) monster->heal();
    });
    sequence.Insert(time, engine::TweenLocalMoveY(*body, originalFMLocalPos.y, time).SetEase(engine::Ease::OutBounce));
}

void BMedicFriendlyMonster::heal() const {
    auto* heroine = dynamic_cast<BAgent*>(BattleManager::PlayerPartyLead());
    // The heroine may be gone or dead by the time the callback fires; then neither health nor
    // sound is given.
    if (!heroine || heroine->IsDead()) return;
    heroine->UpdateHealthAndUpdateUI(healAmount);
    playActionSound();
}

}  // namespace game
