/*
 * Brings a monster out for a battle and puts it away afterwards, following the state switches of
 * BattleManager. Awake records the rest pose of body and shadow; the move helpers compute their
 * targets from that pose, and onEndBattle restores it. Sequences from newSequence are bound to the
 * monster's object, so one Kill on that object stops them together.
 */
#include "game/mods/BBaseFriendlyMonster.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/BattleManager.h"

namespace game {

engine::Transform* BBaseFriendlyMonster::Body() const {
    const engine::Transform& root = transform();
    return root.ChildCount() > 0 ? root.GetChild(0) : nullptr;
}

engine::Transform* BBaseFriendlyMonster::Shadow() const {
    const engine::Transform& root = transform();
    return root.ChildCount() > 1 ? root.GetChild(1) : nullptr;
}

void BBaseFriendlyMonster::Awake() {
    const engine::Ref<BBaseFriendlyMonster> self(this);
    stateSwitch = engine::ScopedConnection(BattleManager::HandleStateSwitch, [self](GameState _state) {
        if (BBaseFriendlyMonster* monster = self.Get()) monster->onStateSwitch(_state);
    });
    if (const engine::Transform* body = Body()) originalFMLocalPos = body->localPosition;
    if (const engine::Transform* shadow = Shadow()) {
        originalShadowLocalPos = shadow->localPosition;
        originalShadowScale = shadow->localScale;
    }
}

void BBaseFriendlyMonster::Start() {
    // Switches that came before Start were ignored, so the current state is read here instead.
    if (BattleManager::InBattle()) enterBattle();
    else gameObject().SetActive(false);
}

void BBaseFriendlyMonster::OnDestroy() { stateSwitch.Reset(); }

void BBaseFriendlyMonster::onStateSwitch(GameState _state) {
    if (!HasStarted() || _state == GameState::SuperAttack || _state == GameState::Limbo) return;
    if (_state == GameState::Battle) {
        // Coming back to Battle from SuperAttack or Limbo finds inBattle still set, so the battle
        // does not start twice.
        if (!inBattle) enterBattle();
    } else if (inBattle) {
        inBattle = false;
        onEndBattle();
    }
}

void BBaseFriendlyMonster::enterBattle() {
    inBattle = true;
    onStartBattle();
}

void BBaseFriendlyMonster::onStartBattle() {
    // Without this, a battle that starts and ends within HideDelay of the last one would leave the
    // older routine running, and it would hide the monster too early.
    StopRoutine(hideRoutine);
    gameObject().SetActive(true);
    player = BattleManager::PlayerPartyLead();
    playSound(appearSound, AppearVolume);
}

void BBaseFriendlyMonster::onEndBattle() {
    // The tweens go first; one still running would overwrite the rest pose set below.
    engine::TweenSystem::Current().Kill(&gameObject());
    if (engine::Transform* body = Body()) body->localPosition = originalFMLocalPos;
    if (engine::Transform* shadow = Shadow()) {
        shadow->localPosition = originalShadowLocalPos;
        shadow->localScale = originalShadowScale;
    }
    const BattleCombatant* heroine = player.Get();
    // Judged by the heroine stored at the battle's start. If she is dead or gone, no hiding is
    // scheduled.
    if (heroine && !heroine->IsDead() && gameObject().ActiveInHierarchy()) hideRoutine = StartRoutine(hideAfterDelay());
}

engine::Routine BBaseFriendlyMonster::hideAfterDelay() {
    co_await engine::WaitSeconds(HideDelay);
    // A battle that started meanwhile (a hand-over, a revive) keeps the monster out.
    if (!inBattle) gameObject().SetActive(false);
}

engine::SequenceHandle BBaseFriendlyMonster::newSequence() { return engine::TweenSystem::Current().CreateSequence(&gameObject()); }

// With a tweenTime of 0.5 and _at 0, the shadow shrinks from 0 to 0.5 s and bounces back until 1
// s.
void BBaseFriendlyMonster::addShadowBounce(engine::SequenceHandle& _sequence, float _at) const {
    engine::Transform* shadow = Shadow();
    if (!shadow) return;
    const float time = tweenTime();
    _sequence.Insert(_at, engine::TweenScale(*shadow, originalShadowScale * 0.5f, time).SetEase(engine::Ease::OutQuad));
    _sequence.Insert(_at + time, engine::TweenScale(*shadow, originalShadowScale, time).SetEase(engine::Ease::OutBounce));
}

// With a tweenTime of 0.5 the body is at its top after 0.25 s and lands at 0.5 s. Targets are
// absolute, taken from the rest pose, so hops in a row do not drift.
void BBaseFriendlyMonster::addHop(engine::SequenceHandle& _sequence, float _at) const {
    const float half = tweenTime() * 0.5f;
    if (engine::Transform* shadow = Shadow()) {
        _sequence.Insert(_at, engine::TweenScale(*shadow, originalShadowScale * 0.5f, half).SetEase(engine::Ease::OutQuad));
        _sequence.Insert(_at + half, engine::TweenScale(*shadow, originalShadowScale, half).SetEase(engine::Ease::InQuad));
    }
    if (engine::Transform* body = Body()) {
        _sequence.Insert(_at, engine::TweenLocalMoveY(*body, originalFMLocalPos.y + RiseHeight, half).SetEase(engine::Ease::OutQuad));
        _sequence.Insert(_at + half, engine::TweenLocalMoveY(*body, originalFMLocalPos.y, half).SetEase(engine::Ease::InQuad));
    }
}

void BBaseFriendlyMonster::playSound(const BAudioManager::Clip& _clip, float _volume) const {
    if (_clip) BAudioManager::Instance()->CreateAndPlayAudio(_clip, false, _volume);
}

}  // namespace game
