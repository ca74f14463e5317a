#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameEnums.h"

namespace engine {
class Camera2D;
}

namespace game {

// Leans the camera in for a battle: 10 % closer over 0.4 s when the battle is announced, and back
// to the zoom it was made with over 1 s, 0.8 s after the battle ends. Sits on the 2D camera.
class BCameraBattleZoom : public engine::Component {
public:
    static constexpr float battleZoom = 1.1f;
    static constexpr float zoomInTime = 0.4f;
    static constexpr float zoomOutTime = 1.0f;
    static constexpr float zoomOutDelay = 0.8f;

    engine::Ref<engine::Camera2D> cam;
    // The camera's zoom on creation.
    float baseZoomFactor = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateSwitch(GameState _state);
    void ZoomTo(float _zoom, float _duration, float _delay, engine::Ease _ease);

    engine::ScopedConnection stateSwitch;
    engine::TweenHandle zoomTween;
};

}  // namespace game
