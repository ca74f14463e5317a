#include "engine/input/Collider2D.h"

#include <tuple>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
std::tuple<int, int, std::uint64_t> SortKey(const Collider2D& _collider) {
    const Renderer* renderer = _collider.gameObject().GetComponent<Renderer>();
    return {renderer ? renderer->sortingLayer : 0, renderer ? renderer->sortingOrder : 0, _collider.GetInstanceID()};
}
}  // namespace

Vec2 Collider2D::WorldCentre() const { return transform().TransformPoint(offset); }

Collider2D* Collider2D::TopmostAt(const World& _world, Vec2 _worldPoint) {
    Collider2D* best = nullptr;
    std::tuple<int, int, std::uint64_t> bestKey;
    for (Collider2D* collider : _world.FindObjectsOfType<Collider2D>()) {
        if (!collider->IsEnabled() || !collider->OverlapPoint(_worldPoint)) continue;
        const auto key = SortKey(*collider);
        if (!best || key > bestKey) {
            best = collider;
            bestKey = key;
        }
    }
    return best;
}

}  // namespace engine
