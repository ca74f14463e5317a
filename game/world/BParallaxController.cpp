/*
 * Shifts background layers against the main camera's movement since setup. Init records the
 * camera's and layers' starting positions and puts wrap components on the tiles of repeating
 * layers. LateUpdate does nothing until Init has run, then works out each position afresh from
 * those starting values, so rounding errors do not build up from frame to frame.
 */
#include "game/world/BParallaxController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "game/world/BRepositionWhenFarFromCam.h"

namespace game {

namespace {

engine::Vec2 CameraPosition(const engine::Camera2D& _camera) { return _camera.transform().GetPosition(); }

// The new coordinate of one axis, or the current one when the axis is off or has travelled its limit.
float Follow(const ParallaxAxisInfo& _axis, float _current, float _original, float _camStart, float _camNow) {
    if (!_axis.ParallaxAlongThisAxis) return _current;
    // A MaxTravelDistance of -1 means no limit.
    if (_axis.MaxTravelDistance != -1.0f && std::abs(_current - _original) >= _axis.MaxTravelDistance) return _current;
    // With an original of 100, a scalar of 0.5 and a camera gone from 0 to 40, the layer lands at
    // 100 + 0.5 * (0 - 40) = 80.
    return _original + _axis.DeltaScalar * (_camStart - _camNow);
}

}  // namespace

void BParallaxController::Awake() {
    if (!instance) instance = engine::Ref<BParallaxController>(this);
}

void BParallaxController::OnDestroy() {
    // Only the registered controller clears the slot, so a duplicate going away leaves the first
    // one reachable.
    if (instance.Get() == this) instance = {};
}

void BParallaxController::Init() {
    // A second run would add another wrap component to every tile and take already shifted
    // positions as the originals.
    if (hasBeenInitialized) return;
    if (const engine::Camera2D* camera = engine::Camera2D::Main()) originalCamPos = CameraPosition(*camera);
    for (ParallaxItem& item : parallaxObjects) {
        engine::GameObject* layer = item.ObjectToParallax.Get();
        if (!layer) continue;
        item.OriginalPosition = layer->transform().localPosition;
        if (!item.HorizontalAxis.Repeat && !item.VerticalAxis.Repeat) continue;
        const int tiles = layer->transform().ChildCount();
        for (engine::Transform* tile : layer->transform().Children()) {
            auto* wrap = tile->gameObject().AddComponent<BRepositionWhenFarFromCam>();
            wrap->CheckWidth = item.HorizontalAxis.Repeat;
            wrap->WidthToUse = item.HorizontalAxis.RepeatedAssetSize;
            wrap->CheckHeight = item.VerticalAxis.Repeat;
            wrap->HeightToUse = item.VerticalAxis.RepeatedAssetSize;
            wrap->NumberOfTiledPieces = tiles;
        }
    }
    hasBeenInitialized = true;
}

void BParallaxController::LateUpdate() {
    if (!hasBeenInitialized) return;
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return;
    const engine::Vec2 camNow = CameraPosition(*camera);
    for (const ParallaxItem& item : parallaxObjects) {
        engine::GameObject* layer = item.ObjectToParallax.Get();
        if (!layer) continue;
        engine::Vec2& local = layer->transform().localPosition;
        const float x = Follow(item.HorizontalAxis, local.x, item.OriginalPosition.x, originalCamPos.x, camNow.x);
        const float y = Follow(item.VerticalAxis, local.y, item.OriginalPosition.y, originalCamPos.y, camNow.y);
        // An axis without parallax is pinned to its starting coordinate, so anything else that
        // moves the layer along it is undone here.
        local = {item.HorizontalAxis.ParallaxAlongThisAxis ? x : item.OriginalPosition.x,
                 item.VerticalAxis.ParallaxAlongThisAxis ? y : item.OriginalPosition.y};
    }
}

}  // namespace game
