#include "game/world/TapArea.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

// The world rectangle around everything the object draws; empty when it draws nothing.
std::optional<engine::Rect> DrawnBounds(const engine::GameObject& _object) {
    std::optional<engine::Rect> bounds;
    for (const engine::Renderer* renderer : _object.GetComponentsInChildren<engine::Renderer>()) {
        const std::optional<engine::Rect> part = renderer->WorldBounds();
        if (!part) continue;
        if (!bounds) {
            bounds = part;
            continue;
        }
        const engine::Vec2 low{std::min(bounds->x, part->x), std::min(bounds->y, part->y)};
        const engine::Vec2 high{std::max(bounds->Max().x, part->Max().x), std::max(bounds->Max().y, part->Max().y)};
        bounds = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return bounds;
}

// A scale component that can be divided by, keeping its sign (a turned object has a negative one).
float Divisor(float _scale) { return std::fabs(_scale) < 0.001f ? std::copysign(0.001f, _scale) : _scale; }

}  // namespace

void AddTapArea(engine::GameObject& _object) {
    auto* box = _object.AddComponent<engine::BoxCollider2D>();
    const std::optional<engine::Rect> bounds = DrawnBounds(_object);
    if (!bounds) return;
    const engine::Vec2 scale = _object.transform().localScale;
    const float sx = Divisor(scale.x);
    const float sy = Divisor(scale.y);
    box->size = {std::fabs(bounds->width / sx), std::fabs(bounds->height / sy)};
    const engine::Vec2 centre = bounds->Center() - _object.transform().GetPosition();
    box->offset = {centre.x / sx, centre.y / sy};
}

}  // namespace game
