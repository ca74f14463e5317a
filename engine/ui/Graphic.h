#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class DrawList;
class RectTransform;

// Where and how a graphic draws this frame, as its canvas worked it out.
struct GraphicPlacement {
    // The graphic's own space (canvas units, y up, pivot at the origin) → screen pixels.
    Affine2 toScreen;
    // The graphic's rectangle in its own space.
    Rect rect;
    // Multiplies the graphic's colour: the canvas colour, the canvas groups' alpha, a button's state.
    Color tint = Color::White();
};

// Base of everything a canvas draws (images, texts, invisible touch areas). A graphic with
// raycastTarget set takes pointer hits inside its shape even when it is fully transparent, so an
// invisible one can still block touches. Subclasses that override Awake call Graphic::Awake.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Appends what the graphic shows; a graphic that only takes touches appends nothing.
    virtual void Populate(DrawList& _list, const GraphicPlacement& _placement) const = 0;
    // Whether a point of its own space takes a hit; the rectangle by default.
    virtual bool HitTest(Vec2 _local, const Rect& _rect) const { return _rect.Contains(_local); }

    RectTransform* rectTransform() const;
    // The canvas that draws this graphic, or null when it is not under one.
    Canvas* GetCanvas() const;

    // Set by the widget that owns the graphic (a button's pressed or disabled look); multiplies colour.
    void SetStateTint(Color _tint) { stateTint = _tint; }
    Color StateTint() const { return stateTint; }

protected:
    // Gives the object a RectTransform when it has none.
    void Awake() override;

private:
    Color stateTint = Color::White();
};

}  // namespace engine
