/*
 * Tracks one use of a pooled effect object at a time and hands the object back when that use ends.
 * Awake subscribes once to the emitter and the animator; Lease then opens a use, and those events
 * count only while the object is out with the matching trigger. Every way back ends in ReturnNow.
 */
#include "game/battle/BPooledEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheetAnimator.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/BEffectsPool.h"
#include "game/util/ObjectPool.h"

namespace game {

void BPooledEffect::Awake() {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (renderer->gameObject().name == BEffectsPool::FlashPart) flashes.emplace_back(renderer);
    const engine::Ref<BPooledEffect> self(this);
    if (engine::ParticleEmitter* emitter = gameObject().GetComponentInChildren<engine::ParticleEmitter>(true)) {
        particlesFinished = engine::ScopedConnection(emitter->Finished, [self] {
            BPooledEffect* effect = self.Get();
            if (effect && effect->out && effect->trigger == ReturnTrigger::ParticlesEnd) effect->ReturnNow();
        });
    }
    if (engine::SpriteSheetAnimator* animator = gameObject().GetComponentInChildren<engine::SpriteSheetAnimator>(true)) {
        spriteCompleted = engine::ScopedConnection(animator->Completed, [self](const std::string& _clip) {
            BPooledEffect* effect = self.Get();
            if (effect && effect->out && effect->trigger == ReturnTrigger::SpriteClipEnd && _clip == effect->spriteClip)
                effect->ReturnNow();
        });
    }
}

void BPooledEffect::OnDestroy() {
    particlesFinished.Reset();
    spriteCompleted.Reset();
}

std::uint64_t BPooledEffect::Lease(std::weak_ptr<ObjectPool> _pool, ReturnTrigger _trigger, std::string _spriteClip) {
    pool = std::move(_pool);
    trigger = _trigger;
    spriteClip = std::move(_spriteClip);
    out = true;
    // Counted up before it is returned, so the first lease is 1 and 0 never names a use.
    return ++lease;
}

void BPooledEffect::Return(std::uint64_t _lease) {
    if (out && _lease == lease) ReturnNow();
}

void BPooledEffect::ReturnNow() {
    if (!out) return;
    // Cleared first, so a callback set off by the steps below that asks for a return again finds
    // nothing to do.
    out = false;
    // The number also moves on at the return: lease 5 becomes 6 here and the next use gets 7, so a
    // callback still holding 5 is refused.
    ++lease;
    engine::GameObject& object = gameObject();
    // Motion still running on the object (a launch, a shake) must not carry over into its next use.
    if (engine::World::HasCurrent()) engine::TweenSystem::Current().Kill(&object);
    // Locking keeps the pool alive until the release is done.
    if (const std::shared_ptr<ObjectPool> home = pool.lock()) home->Release(&object);
    else engine::Destroy(&object);
}

}  // namespace game
