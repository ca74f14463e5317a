/*
 * Keeps a particle effect moving while game time is nearly stopped, by stepping its emitter with
 * real frame time.
 */
#include "game/battle/BParticleTimeScaleIgnorer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"

namespace game {

void BParticleTimeScaleIgnorer::Awake() {
    if (!pfx) pfx = gameObject().GetComponent<engine::ParticleEmitter>();
}

void BParticleTimeScaleIgnorer::Update() {
    // Looks again if Awake found no emitter or it has since gone.
    if (!pfx) pfx = gameObject().GetComponent<engine::ParticleEmitter>();
    engine::ParticleEmitter* emitter = pfx.Get();
    // An emitter on real time moves on its own.
    if (!emitter || emitter->useUnscaledTime) return;
    // At or above the threshold no extra step is added, so the emitter is not advanced twice.
    if (engine::Time::TimeScale() < frozenBelow) emitter->Simulate(engine::Time::UnscaledDeltaTime());
}

}  // namespace game
