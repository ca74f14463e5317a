#include "engine/ui/FocusRing.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

namespace {
// A frame of the given thickness just inside _outer, in the graphic's own space.
void AddFrame(DrawList& _list, const Affine2& _toScreen, const Rect& _outer, Vec2 _thickness, Color _color) {
    const auto quad = [&](float _x0, float _y0, float _x1, float _y1) {
        const auto v = [&](float _x, float _y) { return DrawVertex{_toScreen.Apply({_x, _y}), _color, {}}; };
        _list.AddQuad(v(_x0, _y0), v(_x1, _y0), v(_x1, _y1), v(_x0, _y1));
    };
    const Vec2 lo = _outer.Min(), hi = _outer.Max();
    quad(lo.x, hi.y - _thickness.y, hi.x, hi.y);                                // top
    quad(lo.x, lo.y, hi.x, lo.y + _thickness.y);                                // bottom
    quad(lo.x, lo.y + _thickness.y, lo.x + _thickness.x, hi.y - _thickness.y);  // left
    quad(hi.x - _thickness.x, lo.y + _thickness.y, hi.x, hi.y - _thickness.y);  // right
}
}  // namespace

void FocusRing::Awake() {
    Graphic::Awake();
    raycastTarget = false;
}

void FocusRing::Populate(DrawList& _list, const GraphicPlacement& _placement) const {
    const Affine2& m = _placement.toScreen;
    const float scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
    if (scaleX <= 0.0f || scaleY <= 0.0f) return;
    const Color tint = color * _placement.tint;
    if (tint.a <= 0.0f) return;
    // Pixels → own units on each axis.
    const Vec2 perPixel{1.0f / scaleX, 1.0f / scaleY};
    const Rect& outer = _placement.rect;
    const Vec2 darkBand{DarkPixels * perPixel.x, DarkPixels * perPixel.y};
    AddFrame(_list, m, outer, darkBand, dark * tint);
    const Rect inner{outer.x + darkBand.x, outer.y + darkBand.y, outer.width - 2.0f * darkBand.x,
                     outer.height - 2.0f * darkBand.y};
    AddFrame(_list, m, inner, {BrightPixels * perPixel.x, BrightPixels * perPixel.y}, bright * tint);
}

}  // namespace engine
