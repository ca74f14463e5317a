#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
bool IsHorizontal(SliderDirection _d) { return _d == SliderDirection::LeftToRight || _d == SliderDirection::RightToLeft; }
bool IsReversed(SliderDirection _d) { return _d == SliderDirection::RightToLeft || _d == SliderDirection::TopToBottom; }
float& Axis(Vec2& _v, bool _horizontal) { return _horizontal ? _v.x : _v.y; }
}  // namespace

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float _fraction) { SetValue(Lerp(minValue, maxValue, Clamp01(_fraction))); }

void Slider::Set(float _value, bool _notify) {
    float clamped = std::clamp(_value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    const bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    if (changed && _notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const bool horizontal = IsHorizontal(direction), reversed = IsReversed(direction);
    const float at = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 low{0.0f, 0.0f}, high{1.0f, 1.0f};
        if (reversed) Axis(low, horizontal) = 1.0f - at;
        else Axis(high, horizontal) = at;
        fill->anchorMin = low;
        fill->anchorMax = high;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 low{0.0f, 0.0f}, high{1.0f, 1.0f};
        Axis(low, horizontal) = Axis(high, horizontal) = reversed ? 1.0f - at : at;
        handle->anchorMin = low;
        handle->anchorMax = high;
    }
}

RectTransform* Slider::Track() const {
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->transform().GetParent())
            if (auto* track = part->transform().GetParent()->gameObject().GetComponent<RectTransform>()) return track;
    return gameObject().GetComponent<RectTransform>();
}

std::optional<float> Slider::FractionAt(Vec2 _screen) const {
    const RectTransform* track = Track();
    if (!track) return std::nullopt;
    const RectLocation location = track->Locate();
    if (!location.toScreen || !IsInvertible(*location.toScreen)) return std::nullopt;
    const Vec2 local = location.toScreen->Inverse().Apply(_screen);
    const Rect& r = location.rect;
    const bool horizontal = IsHorizontal(direction);
    const float length = horizontal ? r.width : r.height;
    if (length == 0.0f) return std::nullopt;
    const float along = horizontal ? (local.x - r.x) / length : (local.y - r.y) / length;
    return Clamp01(IsReversed(direction) ? 1.0f - along : along);
}

void Slider::OnPointerDown(const PointerEventData& _event) {
    Selectable::OnPointerDown(_event);
    if (!HoldsPress(_event.pointerId)) return;
    const std::optional<float> at = FractionAt(_event.position);
    if (!at) return;
    const RectTransform* handle = handleRect.Get();
    if (handle && handle->ContainsScreenPoint(_event.position)) {
        grip = *at - NormalizedValue();
    } else {
        grip = 0.0f;
        SetNormalizedValue(*at);
    }
}

void Slider::OnDrag(const PointerEventData& _event) {
    if (!HoldsPress(_event.pointerId) || !IsInteractable()) return;
    if (const std::optional<float> at = FractionAt(_event.position)) SetNormalizedValue(*at - grip);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Start() { UpdateVisuals(); }

}  // namespace engine
