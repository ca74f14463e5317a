#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollMovement {
    // The content cannot be moved past its edges (content smaller than the view stays put).
    Clamped,
    Unrestricted,
};

// A scroll view: dragging anywhere over it moves the content along the allowed axes, clamped to
// the content's edges, and a flick coasts on (in real time, so it runs while the game is paused).
// What the content shows, and where it takes touches, is limited to the viewport, which gets a
// RectMask2D when it has none. A drag that starts on a button inside releases that button
// without a click.
class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    // Empty means the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    // Fraction of the coasting speed kept after one second.
    float decelerationRate = 0.135f;
    // Raised with the normalized position after a frame in which the content moved.
    Event<Vec2> onValueChanged;

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 _position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float _x) { SetAxis(0, _x); }
    void SetVerticalNormalizedPosition(float _y) { SetAxis(1, _y); }

    // Coasting speed in viewport units per second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }
    // The viewport's rectangle (the scroll view's own without one).
    RectTransform* ViewportRect() const { return Viewport(); }
    // Moves the content the least that shows all of _item and _margin (viewport units) around it
    // (its top or left edge when it is larger than the view), never past the content's edges, and
    // stops any coasting.
    void ScrollIntoView(const RectTransform& _item, float _margin = 0.0f);

    bool TakesPress() const override { return false; }
    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& _event) override;
    void OnDrag(const PointerEventData& _event) override;
    void OnEndDrag(const PointerEventData& _event) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The content's bounds in the viewport's space, and the map of viewport vectors into the space
    // the content's anchored position lives in.
    struct Frame {
        Rect view;
        Rect content;
        Affine2 viewToContentParent;
    };
    RectTransform* Viewport() const;
    std::optional<Frame> Measure() const;
    Vec2 ClampOffset(const Frame& _frame) const;
    void MoveBy(const Frame& _frame, Vec2 _viewDelta);
    void SetAxis(int _axis, float _value);

    bool dragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 velocity;
    std::optional<Vec2> lastPosition;
};

}  // namespace engine
