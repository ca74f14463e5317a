/*
 * Shakes the camera's transform with tweens and puts it back where it rested. Awake publishes the
 * instance and sizes the magnitudes; the fixed shakes and the damage-driven one all end in
 * CustomShake, which finishes a running shake, notes the rest position and starts the new one.
 */
#include "game/battle/BCameraShake.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ComfortSettings.h"

namespace game {

void BCameraShake::Awake() {
    instance = this;
    const float m = static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height()));
    smallMag = 0.015f * m;
    mediumMag = 0.03f * m;
    bigMag = 0.06f * m;
    positionBeforeShake = transform().localPosition;
}

void BCameraShake::OnDestroy() {
    // Cleared only if it still points here, so a camera that has since taken over stays published.
    if (instance.Get() == this) instance = nullptr;
}

void BCameraShake::SmallShake() { CustomShake({smallMag, smallMag}, smallTime); }
void BCameraShake::MediumShake() { CustomShake({mediumMag, mediumMag}, mediumTime); }
void BCameraShake::BigShake() { CustomShake({bigMag, bigMag}, bigTime); }

void BCameraShake::CustomShake(engine::Vec2 _amount, float _time) {
    // The running shake ends first, putting the camera back where it rested.
    engine::TweenSystem::Current().Complete(&gameObject());
    // Must be read after the completion above, or an offset from the middle of a shake would
    // become the rest position.
    positionBeforeShake = transform().localPosition;
    // The player's shake strength scales every shake; off shakes nothing.
    _amount = _amount * ComfortSettings::ShakeScale();
    if (_amount.x == 0.0f && _amount.y == 0.0f) return;
    float pixelsPerUnit = 1.0f;
    if (const engine::Camera2D* camera = gameObject().GetComponent<engine::Camera2D>()) pixelsPerUnit = camera->PixelsPerUnit();
    if (pixelsPerUnit <= 0.0f) pixelsPerUnit = 1.0f;
    const engine::Ref<BCameraShake> self(this);
    const engine::Vec2 rest = positionBeforeShake;
    engine::ShakePosition(transform(), _time, _amount / pixelsPerUnit, 30, 90.0f, true).OnComplete([self, rest] {
        if (BCameraShake* shake = self.Get()) shake->transform().localPosition = rest;
    });
}

void BCameraShake::GameShake(float _damage) {
    // With the default times, damage 50 gives t 0.5: a magnitude of 2.25 % of the shorter side for
    // 0.175 s. From 100 up it stays at the medium shake.
    const float t = engine::Clamp01(_damage / 100.0f);
    const float magnitude = engine::Lerp(smallMag, mediumMag, t);
    CustomShake({magnitude, magnitude}, engine::Lerp(smallTime, mediumTime, t));
}

}  // namespace game
