#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool IsInvertible(const Affine2& _map) { return _map.a * _map.d - _map.b * _map.c != 0.0f; }

Rect BoundsOf(const Affine2& _map, const Rect& _rect) {
    const Vec2 corners[4] = {_map.Apply(_rect.Min()), _map.Apply({_rect.x, _rect.y + _rect.height}),
                             _map.Apply(_rect.Max()), _map.Apply({_rect.x + _rect.width, _rect.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

RectPlacement RectTransform::Place(const Rect& _parentRect, const RectTransform* _element, const Transform& _transform) {
    const Vec2 anchorMin = _element ? _element->anchorMin : Vec2{0.0f, 0.0f};
    const Vec2 anchorMax = _element ? _element->anchorMax : Vec2{1.0f, 1.0f};
    const Vec2 pivot = _element ? _element->pivot : Vec2{0.5f, 0.5f};
    const Vec2 anchored = _element ? _element->anchoredPosition : Vec2{};
    const Vec2 sizeDelta = _element ? _element->sizeDelta : Vec2{};

    const Vec2 parentMin = _parentRect.Min();
    const Vec2 parentSize{_parentRect.width, _parentRect.height};
    const Vec2 boxMin = parentMin + parentSize.Scaled(anchorMin);
    const Vec2 boxMax = parentMin + parentSize.Scaled(anchorMax);
    const Vec2 size = boxMax - boxMin + sizeDelta;
    const Vec2 pivotAt = boxMin + (boxMax - boxMin).Scaled(pivot) + anchored + _transform.localPosition;
    return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
            Affine2::TRS(pivotAt, _transform.localRotation, _transform.localScale)};
}

Canvas* RectTransform::RootCanvasOf(const GameObject& _object) {
    Canvas* outermost = nullptr;
    for (const Transform* t = &_object.transform(); t; t = t->GetParent())
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) outermost = canvas;
    return outermost;
}

RectLocation RectTransform::Locate(const GameObject& _object) {
    const Canvas* canvas = RootCanvasOf(_object);
    const GameObject* top = canvas ? &canvas->gameObject() : nullptr;
    std::vector<const GameObject*> chain;
    for (const Transform* t = &_object.transform(); t && (!top || &t->gameObject() != top); t = t->GetParent())
        chain.push_back(&t->gameObject());
    std::reverse(chain.begin(), chain.end());

    RectLocation location;
    if (canvas) {
        location.rect = canvas->CanvasRect();
        location.toScreen = canvas->CanvasToScreen(Camera2D::Main());
    }
    for (const GameObject* object : chain) {
        const RectPlacement placement = Place(location.rect, object->GetComponent<RectTransform>(), object->transform());
        location.rect = placement.rect;
        location.toCanvas = location.toCanvas * placement.toParent;
    }
    if (location.toScreen) location.toScreen = *location.toScreen * location.toCanvas;
    return location;
}

RectLocation RectTransform::Locate() const { return Locate(gameObject()); }

Rect RectTransform::GetRect() const { return Locate().rect; }

Vec2 RectTransform::GetSize() const {
    const Rect rect = GetRect();
    return {rect.width, rect.height};
}

Rect RectTransform::GetCanvasRect() const {
    const RectLocation location = Locate();
    return BoundsOf(location.toCanvas, location.rect);
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
    const RectLocation location = Locate();
    const Affine2 toScreen = location.toScreen.value_or(Affine2{});
    const Rect& r = location.rect;
    return {toScreen.Apply(r.Min()), toScreen.Apply({r.x, r.y + r.height}), toScreen.Apply(r.Max()),
            toScreen.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::GetScreenRect() const {
    const RectLocation location = Locate();
    return BoundsOf(location.toScreen.value_or(Affine2{}), location.rect);
}

namespace {
std::optional<Vec2> ToLocal(const RectLocation& _location, Vec2 _screen) {
    if (!_location.toScreen || !IsInvertible(*_location.toScreen)) return std::nullopt;
    return _location.toScreen->Inverse().Apply(_screen);
}
}  // namespace

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 _screen) const { return ToLocal(Locate(), _screen); }

bool RectTransform::ContainsScreenPoint(Vec2 _screen) const {
    const RectLocation location = Locate();
    const std::optional<Vec2> local = ToLocal(location, _screen);
    return local && location.rect.Contains(*local);
}

}  // namespace engine
