/*
 * Turns battle state changes into camera zoom tweens. Awake finds the camera, stores its resting
 * zoom and subscribes to the state switch; PreBattle and PostBattle then start a tween whose
 * handle is kept, so the next request can cancel it. OnDestroy drops both the subscription and the
 * tween.
 */
#include "game/battle/BCameraBattleZoom.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/BattleManager.h"

namespace game {

void BCameraBattleZoom::Awake() {
    if (!cam) cam = gameObject().GetComponent<engine::Camera2D>();
    if (cam) baseZoomFactor = cam->zoom;
    const engine::Ref<BCameraBattleZoom> self(this);
    stateSwitch = engine::ScopedConnection(BattleManager::HandleStateSwitch, [self](GameState _state) {
        if (BCameraBattleZoom* zoom = self.Get()) zoom->OnStateSwitch(_state);
    });
}

void BCameraBattleZoom::OnDestroy() {
    stateSwitch.Reset();
    zoomTween.Kill();
}

void BCameraBattleZoom::OnStateSwitch(GameState _state) {
    // Both targets come from the stored resting zoom, not the current one, so repeated battles
    // don't add up: a base of 2 gives 2.2 in battle after battle.
    if (_state == GameState::PreBattle) ZoomTo(baseZoomFactor * battleZoom, zoomInTime, 0.0f, engine::Ease::OutCirc);
    else if (_state == GameState::PostBattle) ZoomTo(baseZoomFactor, zoomOutTime, zoomOutDelay, engine::Ease::InOutQuad);
}

void BCameraBattleZoom::ZoomTo(float _zoom, float _duration, float _delay, engine::Ease _ease) {
    engine::Camera2D* camera = cam.Get();
    if (!camera) return;
    // The newer request wins: a zoom still waiting or running would fight it.
    zoomTween.Kill();
    const engine::Ref<engine::Camera2D> target(camera);
    zoomTween = engine::TweenSystem::Current()
                    .To<float>(
                        camera, [target] { return target ? target->zoom : 1.0f; },
                        [target](float _value) {
                            // The camera may go away while the tween runs, so the reference is
                            // tested on every step.
                            if (engine::Camera2D* c = target.Get()) c->zoom = _value;
                        },
                        _zoom, _duration)
                    .SetEase(_ease)
                    .SetDelay(_delay);
}

}  // namespace game
