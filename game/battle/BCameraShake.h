#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

// Shakes the camera it sits on: small, medium and big shakes sized from the screen, and a game
// shake that grows with the damage dealt. A new shake completes the running one first.
// Magnitudes are screen pixels; the shake moves the camera by as many world units as make them
// at its current zoom, scaled by the player's shake strength (ComfortSettings).
class BCameraShake : public engine::Component {
public:
    static BCameraShake* Instance() { return instance.Get(); }

    // Set on creation from the screen: 1.5 %, 3 % and 6 % of its shorter side.
    float smallMag = 0.0f;
    float mediumMag = 0.0f;
    float bigMag = 0.0f;
    // Seconds.
    float smallTime = 0.12f;
    float mediumTime = 0.23f;
    float bigTime = 0.5f;
    // Where the camera rests; it goes back there when a shake ends.
    engine::Vec2 positionBeforeShake;

    void SmallShake();
    void MediumShake();
    void BigShake();
    // Shakes the position by up to _amount (pixels) for _time seconds, fading out, then puts it back.
    void CustomShake(engine::Vec2 _amount, float _time);
    // Between the small and the medium shake by _damage / 100.
    void GameShake(float _damage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<BCameraShake> instance;
};

}  // namespace game
