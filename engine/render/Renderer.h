#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Camera2D;

// Where a renderer draws: in the world through the camera, or on the screen above the world (UI).
enum class RenderSpace { World, Screen };

// Base of everything that draws. The frame renderer walks every active, enabled renderer, sorts
// world renderers by (sorting layer, sorting order, creation) and draws them, then the screen
// renderers by the same keys above them.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Multiplies the colours the renderer draws (tint and alpha fades).
    Color color = Color::White();
    // The "_Blink" material flag: while set, the renderer draws in flat white (hit flashes).
    bool blink = false;
    // A renderer switched off draws nothing but keeps its state (the advert hides all renderers).
    bool visible = true;

    virtual RenderSpace Space() const { return RenderSpace::World; }
    // Appends what this renderer shows this frame.
    virtual void Draw(DrawList& _list, const Camera2D& _camera) const = 0;
    // The world rectangle a World-space renderer covers now, so the frame renderer can skip it when
    // it lies off screen; none when unknown, and the renderer is always drawn.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
};

}  // namespace engine
