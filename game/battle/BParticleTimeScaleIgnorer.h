#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// Keeps a particle effect moving while the game clock is frozen (a hit-stop): every frame with a
// time scale below 0.01 it advances the emitter by the real frame time.
class BParticleTimeScaleIgnorer : public engine::Component {
public:
    static constexpr float frozenBelow = 0.01f;

    // The emitter it drives; the one on its object when left empty.
    engine::Ref<engine::ParticleEmitter> pfx;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
