/*
 * Deals poison damage on a repeating timer while the component lives. Awake() finds the rig and
 * starts ticks(), which attacks through BattleManager and destroys the component once the time or
 * the battle runs out; the tint follows enabling and disabling.
 */
#include "game/mods/BPoisonEffect.h"

#include <limits>
#include <memory>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BAgent.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"

namespace game {

bool BPoisonEffect::IsLasting() const { return duration >= std::numeric_limits<float>::max(); }

void BPoisonEffect::Awake() {
    // A rig that is already set is kept; otherwise the agent on the same object supplies it.
    if (!anim)
        if (const BAgent* enemy = gameObject().GetComponent<BAgent>()) anim = enemy->Skeleton();
    StartRoutine(ticks());
}

void BPoisonEffect::OnEnable() { tint(PoisonTint); }

void BPoisonEffect::OnDisable() { tint(engine::Color::White()); }

void BPoisonEffect::tint(engine::Color _color) const {
    if (engine::SkeletalAnimation* rig = anim.Get()) rig->tint = _color;
}

engine::Routine BPoisonEffect::ticks() {
    const double lifetime = static_cast<double>(duration) + 1.0;
    double elapsed = 0.0;
    for (;;) {
        co_await engine::WaitSeconds(frequency);
        elapsed += frequency;
        BattleCombatant* heroine = BattleManager::PlayerPartyLead();
        // With duration 3 and frequency 1 the lifetime is 4: the ticks at 1, 2 and 3 deal damage
        // and the one at 4 ends the poison. The 1e-6 absorbs rounding in the summed time.
        const bool expired = !IsLasting() && elapsed >= lifetime - 1e-6;
        if (expired || !BattleManager::InBattle() || !heroine || !BattleManager::EnemyPartyLead()) {
            GetWorld().Destroy(this);
            co_return;
        }
        BattleManager::AttackOpponent(std::make_shared<PoisonAttackPacket>(engine::Ref<BattleCombatant>(heroine), damage));
        BEffectsPool::CreatePoisonFX();
    }
}

}  // namespace game
