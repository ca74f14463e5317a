#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What a canvas carries down its tree while it collects graphics.
struct Inherited {
    Color tint;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

Rect Intersect(const Rect& _a, const Rect& _b) {
    const float x0 = std::max(_a.x, _b.x), y0 = std::max(_a.y, _b.y);
    const float x1 = std::min(_a.x + _a.width, _b.x + _b.width), y1 = std::min(_a.y + _a.height, _b.y + _b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2 WorldToScreenMap(const Camera2D& _camera) {
    const Vec2 origin = _camera.WorldToScreen({0.0f, 0.0f});
    const Vec2 xAxis = _camera.WorldToScreen({1.0f, 0.0f}) - origin;
    const Vec2 yAxis = _camera.WorldToScreen({0.0f, 1.0f}) - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

void Collect(const GameObject& _object, const Rect& _rect, const Affine2& _toScreen, Inherited _state,
             std::vector<CanvasGraphic>& _out) {
    for (const CanvasGroup* group : _object.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        _state.tint.a *= group->alpha;
        _state.blocksRaycasts = _state.blocksRaycasts && group->blocksRaycasts;
    }
    for (Graphic* graphic : _object.GetComponents<Graphic>())
        if (graphic->IsEnabled())
            _out.push_back({graphic, {_toScreen, _rect, _state.tint * graphic->StateTint()}, _state.clip, _state.blocksRaycasts});
    if (const RectMask2D* mask = _object.GetComponent<RectMask2D>(); mask && mask->IsEnabled()) {
        const Rect bounds = BoundsOf(_toScreen, _rect);
        _state.clip = _state.clip ? Intersect(*_state.clip, bounds) : bounds;
    }
    const std::vector<Transform*> children = _object.transform().Children();
    for (const Transform* child : children) {
        const GameObject& object = child->gameObject();
        if (!object.ActiveSelf() || object.IsDestroyPending()) continue;
        const RectPlacement placement = RectTransform::Place(_rect, object.GetComponent<RectTransform>(), *child);
        Collect(object, placement.rect, _toScreen * placement.toParent, _state, _out);
    }
}

}  // namespace

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RenderSpace Canvas::Space() const {
    return renderMode == CanvasRenderMode::ScreenSpace ? RenderSpace::Screen : RenderSpace::World;
}

float Canvas::ScaleFactor() const {
    if (referenceResolution.y <= 0.0f) return 1.0f;
    const float byHeight = static_cast<float>(Screen::Height()) / referenceResolution.y;
    if (narrowestAspect <= 0.0f) return byHeight;
    return std::min(byHeight, static_cast<float>(Screen::Width()) / (referenceResolution.y * narrowestAspect));
}

Rect Canvas::CanvasRect() const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        const float scale = ScaleFactor();
        const float width = static_cast<float>(Screen::Width()) / scale, height = static_cast<float>(Screen::Height()) / scale;
        return {-width * 0.5f, -height * 0.5f, width, height};
    }
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const Vec2 size = own ? own->sizeDelta : Vec2{100.0f, 100.0f};
    const Vec2 pivot = own ? own->pivot : Vec2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<Affine2> Canvas::CanvasToScreen(const Camera2D* _camera) const {
    if (renderMode == CanvasRenderMode::ScreenSpace) {
        const float scale = ScaleFactor();
        return Affine2{scale, 0.0f, 0.0f, -scale, Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    }
    if (!_camera) return std::nullopt;
    return WorldToScreenMap(*_camera) * transform().LocalToWorld();
}

bool Canvas::IsRootCanvas() const { return RectTransform::RootCanvasOf(gameObject()) == this; }

bool Canvas::TakesHits() const { return IsActiveAndEnabled() && visible && IsRootCanvas(); }

std::vector<CanvasGraphic> Canvas::CollectGraphics(const Camera2D* _camera) const {
    std::vector<CanvasGraphic> graphics;
    const std::optional<Affine2> toScreen = CanvasToScreen(_camera);
    if (!toScreen || !IsRootCanvas()) return graphics;
    Collect(gameObject(), CanvasRect(), *toScreen, {color, true, std::nullopt}, graphics);
    return graphics;
}

void Canvas::Draw(DrawList& _list, const Camera2D& _camera) const {
    if (!visible) return;
    std::optional<Rect> clip;
    for (const CanvasGraphic& entry : CollectGraphics(&_camera)) {
        if (!IsInvertible(entry.placement.toScreen)) continue;  // scaled to nothing
        if (entry.clip != clip) {
            if (entry.clip) _list.SetClip(*entry.clip);
            else _list.ClearClip();
            clip = entry.clip;
        }
        entry.graphic->Populate(_list, entry.placement);
    }
    if (clip) _list.ClearClip();
}

Graphic* Canvas::Raycast(Vec2 _screen, const Camera2D* _camera) const {
    const std::vector<CanvasGraphic> graphics = CollectGraphics(_camera);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts || !IsInvertible(it->placement.toScreen)) continue;
        if (it->clip && !it->clip->Contains(_screen)) continue;
        if (it->graphic->HitTest(it->placement.toScreen.Inverse().Apply(_screen), it->placement.rect)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
