#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

// Shakes the camera it sits on: small, medium and big shakes sized from the screen, and a game
// shake that grows with the damage dealt. A new shake completes the running one first.
class BCameraShake : public engine::Component {
public:
    static BCameraShake* Instance() { return instance.Get(); }

    void SmallShake();
    void MediumShake();
    void BigShake();
    // Shakes the position by up to _amount (pixels) for _time seconds, fading out, then puts it back.
    void CustomShake(engine::Vec2 _amount, float _time);
    // Between the small and the medium shake by _damage / 100.
    void GameShake(float _damage);

private:
    static inline engine::Ref<BCameraShake> instance;
};

}  // namespace game
