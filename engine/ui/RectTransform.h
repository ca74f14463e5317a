#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Camera2D;
class GameObject;

// How one element sits in its parent: its rectangle in its own space (the pivot is the origin,
// y up) and the map from its own space into the parent's.
struct RectPlacement {
    Rect rect;
    Affine2 toParent;
};

// Where an element is, worked out through its canvas.
struct RectLocation {
    Rect rect;
    // Own space → the canvas's space (canvas units, y up; origin at the canvas's pivot).
    Affine2 toCanvas;
    // Own space → screen pixels (origin top-left, y down); empty when the element has no canvas
    // or sits on a world-space canvas with no camera.
    std::optional<Affine2> toScreen;
};

// The rectangle of a UI element inside its parent's rectangle. The anchors pick a box in the
// parent (a point when they meet); the element's size is that box grown by sizeDelta; its pivot
// sits at anchoredPosition from the anchor box's point under the pivot. The object's Transform
// adds its local position to that and gives the rotation and scale, so position tweens on the
// Transform move UI as well. Objects in a canvas without a RectTransform fill their parent.
class RectTransform final : public Component {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    // Corners of the anchor box as fractions of the parent (0, 0 lower left; 1, 1 upper right).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point of the element that is placed, as fractions of its size.
    Vec2 pivot{0.5f, 0.5f};
    // Canvas units from the anchor box to the pivot.
    Vec2 anchoredPosition;
    // Canvas units added to the anchor box's size: the whole size when the anchors meet.
    Vec2 sizeDelta{100.0f, 100.0f};

    // Stretches the element over its parent, inset by nothing.
    void Stretch();

    // Places an element, with or without a RectTransform, inside its parent's rectangle.
    static RectPlacement Place(const Rect& _parentRect, const RectTransform* _element, const Transform& _transform);
    // Where any object under a canvas is; outside a canvas the chain starts from an empty rectangle
    // at the origin.
    static RectLocation Locate(const GameObject& _object);
    // The outermost canvas above (or on) the object, or null: a canvas inside another one is an
    // ordinary part of the outer canvas.
    static Canvas* RootCanvasOf(const GameObject& _object);

    // The rectangle in the element's own space (the pivot is the origin), canvas units.
    Rect GetRect() const;
    Vec2 GetSize() const;
    // The rectangle around the element in its canvas's space (canvas units, y up).
    Rect GetCanvasRect() const;
    RectLocation Locate() const;
    // Corners on screen: lower-left, upper-left, upper-right, lower-right of the rectangle.
    std::array<Vec2, 4> GetScreenCorners() const;
    // The screen rectangle around the element: x, y is the top-left corner, y down.
    Rect GetScreenRect() const;
    // The screen point in the element's own space; empty when it is off every screen or squashed flat.
    std::optional<Vec2> ScreenToLocal(Vec2 _screen) const;
    bool ContainsScreenPoint(Vec2 _screen) const;
};

// The axis-aligned rectangle around a rectangle mapped by an affine (on screen: x, y top-left).
Rect BoundsOf(const Affine2& _map, const Rect& _rect);
// False for a map that squashes everything onto a line or a point (a zero scale).
bool IsInvertible(const Affine2& _map);

}  // namespace engine
