/*
 * Turns the enemy's wind-up reports into an occasional automatic block. onStartBattle() subscribes
 * to the enemy lead, onTelegraphUpdate() rolls and raises the shield, and defend() waits out the
 * rest of the wind-up, shows the hit effect and lowers the shield. IsDefending and IsPerfect are
 * static and outlive the component, so OnDestroy() has to clear them.
 */
#include "game/mods/BShieldMod.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/BEffectsPool.h"
#include "game/battle/BPlayerAgent.h"
#include "game/core/BGameplaySleep.h"
#include "game/core/DesignValuesMods.h"

namespace game {

namespace {

// Where the heroine's own block raises its shield: this far above her.
constexpr float ShieldLift = 100.0f;
// A report this close to 0 is the start of a new wind-up.
constexpr float NewTelegraphPercent = 1e-4f;

}  // namespace

void BShieldMod::onLevelKnown() {
    IsDefending = false;
    IsPerfect = false;
}

void BShieldMod::onStartBattle() {
    BBaseMod::onStartBattle();
    // Drops any earlier subscription while its token is still known, so a repeated start can't
    // leave two handlers behind.
    stopListening();
    auto* enemy = dynamic_cast<BAgent*>(BattleManager::EnemyPartyLead());
    if (!enemy) return;
    listenedEnemy = enemy;
    const engine::Ref<BShieldMod> self(this);
    telegraphToken = enemy->HandleTelegraphUpdate.Add([self](float _percent, float _totalTime) {
        if (BShieldMod* mod = self.Get()) mod->onTelegraphUpdate(_percent, _totalTime);
    });
}

void BShieldMod::onEndBattle() {
    stopListening();
    BBaseMod::onEndBattle();
}

void BShieldMod::OnDestroy() {
    stopListening();
    // A shield that goes with its heroine must not stay up for the next one.
    IsDefending = false;
    IsPerfect = false;
    releaseShield();
    BBaseMod::OnDestroy();
}

void BShieldMod::stopListening() {
    if (BAgent* enemy = listenedEnemy.Get()) enemy->HandleTelegraphUpdate.Remove(telegraphToken);
    listenedEnemy = nullptr;
    telegraphToken = 0;
}

void BShieldMod::onTelegraphUpdate(float _percent, float _totalTime) {
    using Shield = DesignValues::Mod::Shield;
    if (!BattleManager::InBattle()) return;
    // A report near 0 re-arms the roll and also ends a defence still held from the last hit.
    if (_percent <= NewTelegraphPercent) {
        IsDefending = false;
        attemptedDuringCurrentTelegraph = false;
    }
    if (_percent < Shield::WhenToBlock || attemptedDuringCurrentTelegraph) return;
    // Set before the roll, so a failed roll uses up this wind-up's chance too.
    attemptedDuringCurrentTelegraph = true;
    if (engine::Random::Value() > Shield::GetChance(UpgradeCount())) return;

    BPlayerAgent* heroine = gameObject().GetComponent<BPlayerAgent>();
    if (!heroine) return;
    IsDefending = true;
    IsPerfect = Shield::ShouldPerfectBlock(UpgradeCount());
    // The shield of the previous block may still be up; it is given back before shieldEffect is
    // overwritten.
    releaseShield();
    shieldEffect = BEffectsPool::CreateShieldEffectAtPos(heroine->transform().GetPosition() + engine::Vec2{0.0f, ShieldLift}, *heroine);
    heroine->PlayTakeHitBlockSound();
    // Time left until the hit: at 0.75 of a 2-second wind-up, (1 - 0.75) * 2 = 0.5 seconds.
    const float remaining = (1.0f - _percent) * _totalTime;
    BGameplaySleep::Sleep(ShieldSleepTime, remaining);
    // An older defend() still in its hold would lower the new shield and clear the flags too
    // early.
    StopRoutine(defendRoutine);
    defendRoutine = StartRoutine(defend(remaining));
}

engine::Routine BShieldMod::defend(float _remaining) {
    co_await engine::WaitSeconds(_remaining);
    if (const BPlayerAgent* heroine = gameObject().GetComponent<BPlayerAgent>()) {
        if (IsPerfect) BEffectsPool::CreatePerfectBlockEffectAtPos(heroine->GetNormalHitEffectLoc());
        else BEffectsPool::CreateNormalHitEffectAtPos(heroine->GetNormalHitEffectLoc());
    }
    // Counted in real time, so the freeze at the hit doesn't stretch the hold.
    co_await engine::WaitRealtime(ShieldHoldTime);
    releaseShield();
    IsDefending = false;
    IsPerfect = false;
}

void BShieldMod::releaseShield() {
    engine::GameObject* shield = shieldEffect.Get();
    // Cleared before the release, so a repeated call finds nothing and can't return the same
    // shield twice.
    shieldEffect = nullptr;
    if (!shield) return;
    BEffectsPool* effects = BEffectsPool::Instance();
    if (effects && effects->shieldPool) effects->shieldPool->Release(shield);
    else shield->GetWorld().Destroy(shield);
}

}  // namespace game
