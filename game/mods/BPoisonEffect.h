#pragma once

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class SkeletalAnimation;
}

namespace game {

// The poison on an enemy: while it lasts the enemy's rig is tinted yellow-green and every
// `frequency` seconds, the first one after it was put on, the enemy takes `damage` as a poison
// packet from the heroine. It removes itself `duration` + 1 seconds after it was put on (never,
// for a lasting poison), or as soon as a tick finds no battle or no fighter.
class BPoisonEffect : public engine::Component {
public:
    static constexpr engine::Color PoisonTint = engine::Color::Hex(0xC3D73C);

    BPoisonEffect(float _damage, float _duration, float _frequency)
        : damage(_damage), duration(_duration), frequency(_frequency) {}

    float damage;
    // Seconds; the largest float makes the poison last until the battle ends.
    float duration;
    float frequency;
    engine::Ref<engine::SkeletalAnimation> anim;

    bool IsLasting() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ticks();
    void tint(engine::Color _color) const;
};

}  // namespace game
