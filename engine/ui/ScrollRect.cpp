#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
constexpr float Tolerance = 0.001f;
float Get(Vec2 _v, int _axis) { return _axis == 0 ? _v.x : _v.y; }
float& AxisOf(Vec2& _v, int _axis) { return _axis == 0 ? _v.x : _v.y; }
float Size(const Rect& _r, int _axis) { return _axis == 0 ? _r.width : _r.height; }
}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* own = viewport.Get()) return own;
    return gameObject().GetComponent<RectTransform>();
}

std::optional<ScrollRect::Frame> ScrollRect::Measure() const {
    const RectTransform* view = Viewport();
    const RectTransform* moved = content.Get();
    if (!view || !moved || !moved->transform().GetParent()) return std::nullopt;
    const RectLocation viewAt = view->Locate();
    const RectLocation contentAt = moved->Locate();
    const RectLocation parentAt = RectTransform::Locate(moved->transform().GetParent()->gameObject());
    if (!IsInvertible(viewAt.toCanvas) || !IsInvertible(parentAt.toCanvas) || !IsInvertible(contentAt.toCanvas))
        return std::nullopt;
    return Frame{viewAt.rect, BoundsOf(viewAt.toCanvas.Inverse() * contentAt.toCanvas, contentAt.rect),
                 parentAt.toCanvas.Inverse() * viewAt.toCanvas};
}

Vec2 ScrollRect::ClampOffset(const Frame& _frame) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Vec2 pivot = content ? content->pivot : Vec2{0.5f, 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float low = Get(_frame.content.Min(), axis), high = Get(_frame.content.Max(), axis);
        // Content smaller than the view is measured as if grown to the view around its pivot, so
        // it rests where it is.
        const float excess = Size(_frame.view, axis) - (high - low);
        if (excess > 0.0f) {
            low -= excess * Get(pivot, axis);
            high += excess * (1.0f - Get(pivot, axis));
        }
        const float toLow = Get(_frame.view.Min(), axis) - low, toHigh = Get(_frame.view.Max(), axis) - high;
        if (toLow < -Tolerance) AxisOf(offset, axis) = toLow;
        else if (toHigh > Tolerance) AxisOf(offset, axis) = toHigh;
    }
    return offset;
}

void ScrollRect::MoveBy(const Frame& _frame, Vec2 _viewDelta) {
    if (RectTransform* moved = content.Get()) moved->anchoredPosition += _frame.viewToContentParent.ApplyVector(_viewDelta);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const std::optional<Frame> frame = Measure();
    if (!frame) return {};
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Size(frame->content, axis) - Size(frame->view, axis);
        const float past = Get(frame->view.Min(), axis) - Get(frame->content.Min(), axis);
        AxisOf(position, axis) = hidden <= 0.0f ? (past > 0.0f ? 1.0f : 0.0f) : past / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 _position) {
    SetAxis(0, _position.x);
    SetAxis(1, _position.y);
}

void ScrollRect::SetAxis(int _axis, float _value) {
    const std::optional<Frame> frame = Measure();
    if (!frame) return;
    const float hidden = Size(frame->content, _axis) - Size(frame->view, _axis);
    if (hidden <= 0.0f) return;
    const float target = Get(frame->view.Min(), _axis) - _value * hidden;
    Vec2 delta;
    AxisOf(delta, _axis) = target - Get(frame->content.Min(), _axis);
    MoveBy(*frame, delta);
}

void ScrollRect::ScrollIntoView(const RectTransform& _item, float _margin) {
    std::optional<Frame> frame = Measure();
    const RectTransform* view = Viewport();
    if (!frame || !view) return;
    const RectLocation viewAt = view->Locate();
    const RectLocation itemAt = _item.Locate();
    if (!IsInvertible(viewAt.toCanvas)) return;
    Rect item = BoundsOf(viewAt.toCanvas.Inverse() * itemAt.toCanvas, itemAt.rect);
    item = {item.x - _margin, item.y - _margin, item.width + 2.0f * _margin, item.height + 2.0f * _margin};
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Positive: the item sticks out below (left of) the view; negative: above (right of) it.
        const float below = std::max(Get(frame->view.Min(), axis) - Get(item.Min(), axis), 0.0f);
        const float above = std::min(Get(frame->view.Max(), axis) - Get(item.Max(), axis), 0.0f);
        // When it does not fit, its left edge (x) or its top edge (y up) is the one shown.
        if (axis == 0) AxisOf(delta, axis) = below > 0.0f ? below : above;
        else AxisOf(delta, axis) = above < 0.0f ? above : below;
    }
    velocity = {};
    MoveBy(*frame, delta);
    if ((frame = Measure())) MoveBy(*frame, ClampOffset(*frame));
}

void ScrollRect::OnBeginDrag(const PointerEventData& _event) {
    const RectTransform* view = Viewport();
    if (_event.button != 0 || !content || !view) return;
    // From where the pointer went down, so the content stays under the finger past the drag threshold.
    const std::optional<Vec2> local = view->ScreenToLocal(_event.pressPosition);
    if (!local) return;
    dragging = true;
    velocity = {};
    pointerStart = *local;
    contentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& _event) {
    const RectTransform* view = Viewport();
    if (!dragging || !content || !view) return;
    const std::optional<Vec2> local = view->ScreenToLocal(_event.position);
    std::optional<Frame> frame = Measure();
    if (!local || !frame) return;
    Vec2 delta = *local - pointerStart;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    content->anchoredPosition = contentStart + frame->viewToContentParent.ApplyVector(delta);
    if ((frame = Measure())) MoveBy(*frame, ClampOffset(*frame));
}

void ScrollRect::OnEndDrag(const PointerEventData& _event) { dragging = false; }

void ScrollRect::Start() {
    if (RectTransform* view = Viewport(); view && !view->gameObject().GetComponent<RectMask2D>())
        view->gameObject().AddComponent<RectMask2D>();
}

void ScrollRect::LateUpdate() {
    std::optional<Frame> frame = Measure();
    if (!frame) return;
    const float dt = Time::UnscaledDeltaTime();
    if (!dragging && dt > 0.0f) {
        if (inertia && (velocity.x != 0.0f || velocity.y != 0.0f)) {
            velocity *= std::pow(decelerationRate, dt);
            if (std::fabs(velocity.x) < 1.0f) velocity.x = 0.0f;
            if (std::fabs(velocity.y) < 1.0f) velocity.y = 0.0f;
            MoveBy(*frame, velocity * dt);
            frame = Measure();
        } else {
            velocity = {};
        }
    }
    if (!frame) return;
    const Vec2 offset = ClampOffset(*frame);
    if (offset.x != 0.0f) velocity.x = 0.0f;
    if (offset.y != 0.0f) velocity.y = 0.0f;
    if (offset.x != 0.0f || offset.y != 0.0f) {
        MoveBy(*frame, offset);
        frame = Measure();
        if (!frame) return;
    }
    const Vec2 position = frame->content.Min();
    if (lastPosition) {
        if (dragging && inertia && dt > 0.0f)
            velocity = Vec2::Lerp(velocity, (position - *lastPosition) / dt, std::min(1.0f, dt * 10.0f));
        if (position != *lastPosition) onValueChanged.Invoke(NormalizedPosition());
    }
    lastPosition = position;
}

}  // namespace engine
