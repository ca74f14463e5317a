#include "game/world/BLevelSorter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/core/SortingLayers.h"

namespace game {

namespace {

engine::Renderer* ForegroundRenderer(engine::GameObject& _object) {
    engine::Renderer* renderer = _object.GetComponent<engine::Renderer>();
    return renderer && renderer->sortingLayer == SortingLayers::Foreground ? renderer : nullptr;
}

// A child's order as it was made, kept on the child the first time it is offset: pooled objects
// are sorted again every time they are placed, and the offset must not pile up.
class AuthoredSortOrder final : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
    int order = 0;
};

int AuthoredOrder(engine::Renderer& _renderer) {
    engine::GameObject& object = _renderer.gameObject();
    AuthoredSortOrder* authored = object.GetComponent<AuthoredSortOrder>();
    if (!authored) {
        authored = object.AddComponent<AuthoredSortOrder>();
        authored->order = _renderer.sortingOrder;
    }
    return authored->order;
}

}  // namespace

void BLevelSorter::SetSortOrder(engine::Renderer& _renderer) {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera || engine::Screen::Height() <= 0) return;
    const float screenY = camera->WorldToScreen(_renderer.transform().GetPosition()).y;
    const float viewportY = 1.0f - screenY / static_cast<float>(engine::Screen::Height());
    _renderer.sortingOrder = -static_cast<int>(std::trunc(viewportY * 100.0f));
}

void BLevelSorter::ApplySortToSelfAndChildren(engine::Renderer& _renderer) {
    SetSortOrder(_renderer);
    ApplySortToChildren(_renderer.transform(), &_renderer);
}

void BLevelSorter::ApplySortToSelfAndChildren(engine::GameObject& _object) {
    if (engine::Renderer* renderer = _object.GetComponent<engine::Renderer>()) {
        ApplySortToSelfAndChildren(*renderer);
    } else {
        ApplySortToChildren(_object.transform(), nullptr);
    }
}

void BLevelSorter::ApplySortToChildren(engine::Transform& _transform, const engine::Renderer* _parent) {
    for (engine::Transform* child : _transform.Children()) {
        engine::Renderer* renderer = ForegroundRenderer(child->gameObject());
        if (!renderer) continue;
        if (_parent) {
            renderer->sortingOrder = AuthoredOrder(*renderer) + _parent->sortingOrder;
        } else {
            SetSortOrder(*renderer);
        }
        ApplySortToChildren(*child, renderer);
    }
}

void BLevelSorter::Start() { ApplySortToChildren(transform(), nullptr); }

}  // namespace game
