#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue shown by a fill and a handle. The fill's anchors cover
// the track up to the value; the handle's anchors sit at the value. A press on the track jumps
// there, a press on the handle keeps its grip, and dragging follows the pointer. The track is the
// handle's parent (else the fill's parent, else the slider's own rectangle). After changing the
// range, set the value again to re-clamp it.
class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Raised with the new value whenever it changes, by a pointer or by SetValue.
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float _value) { Set(_value, true); }
    void SetValueWithoutNotify(float _value) { Set(_value, false); }
    // The value as a fraction of the range, 0 at minValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float _fraction);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& _event) override;
    void OnDrag(const PointerEventData& _event) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Set(float _value, bool _notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    // Where on the track a screen point lies, 0..1 along the direction; empty off the screen.
    std::optional<float> FractionAt(Vec2 _screen) const;

    float value = 0.0f;
    float grip = 0.0f;
};

}  // namespace engine
