#include "game/world/BCloudDrifter.h"

#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {

// The clouds' re-entry point counts in steps of a hundred world units: one step left of the centre
// for every 160 units of screen width, which always lies beyond the left edge.
constexpr int ReentryScreenDivisor = 160;
constexpr float ReentryStep = 100.0f;

float DrawnWidth(const engine::GameObject& _cloud) {
    const engine::Renderer* renderer = _cloud.GetComponentInChildren<engine::Renderer>();
    const std::optional<engine::Rect> bounds = renderer ? renderer->WorldBounds() : std::nullopt;
    return bounds ? bounds->width / std::max(_cloud.transform().GetLossyScale().x, 1e-6f) : 0.0f;
}

}  // namespace

void BCloudDrifter::Start() {
    const float scale = transform().localScale.x;
    for (DriftingCloudObject& cloud : objectsToDrift) {
        engine::GameObject* object = cloud.ObjectToDrift.Get();
        if (!object) continue;
        cloud.OriginalPosition = object->transform().localPosition;
        cloud.Width = DrawnWidth(*object) * scale;
        StartDrift(cloud);
    }
}

void BCloudDrifter::StartDrift(DriftingCloudObject& _cloud) {
    engine::GameObject* object = _cloud.ObjectToDrift.Get();
    if (!object || _cloud.Speed <= 0.0f) return;
    engine::Transform& transform = object->transform();
    _cloud.drift = engine::TweenLocalMoveX(transform, transform.localPosition.x + LoopDistance, LoopDistance / _cloud.Speed)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Incremental);
}

void BCloudDrifter::Update() {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return;
    const engine::Rect visible = camera->VisibleWorldRect();
    for (DriftingCloudObject& cloud : objectsToDrift) {
        engine::GameObject* object = cloud.ObjectToDrift.Get();
        if (!object) continue;
        const float screenX = object->transform().GetPosition().x - visible.x;
        // Gone once its left edge has passed the right of the screen.
        if (screenX <= visible.width + cloud.Width * 0.5f) continue;
        cloud.drift.Kill();
        const int steps = static_cast<int>(visible.width) / -ReentryScreenDivisor;
        object->transform().localPosition.x = static_cast<float>(steps) * ReentryStep - cloud.Width * 0.5f;
        StartDrift(cloud);
    }
}

}  // namespace game
