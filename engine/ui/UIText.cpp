#include "engine/ui/UIText.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

TextStyle UIText::Style(float _pixelsPerUnit, Color _tint) const {
    TextStyle style;
    style.size = fontSize;
    style.pixelsPerUnit = _pixelsPerUnit;
    style.color = color * _tint;
    style.bold = bold;
    style.horizontal = horizontalAlign;
    style.vertical = verticalAlign;
    style.lineSpacing = lineSpacing;
    style.wrap = wordWrap;
    style.rightToLeft = rightToLeft;
    style.richText = richText;
    return style;
}

Vec2 UIText::PreferredSize(float _width) const {
    TextStyle style = Style(1.0f, Color::White());
    style.wrap = _width > 0.0f;
    return RichText::Layout(text, style, {_width, 0.0f}).size;
}

TextLayout UIText::Layout(const Rect& _rect, float _pixelsPerUnit, Color _tint) const {
    return RichText::Layout(text, Style(_pixelsPerUnit, _tint), {std::fabs(_rect.width), std::fabs(_rect.height)});
}

void UIText::Populate(DrawList& _list, const GraphicPlacement& _placement) const {
    if (text.empty()) return;
    const Affine2& toScreen = _placement.toScreen;
    // Text keeps its proportions: the vertical scale sizes it.
    const float pixelsPerUnit = toScreen.ApplyVector({0.0f, 1.0f}).Length();
    const Rect& r = _placement.rect;
    const Vec2 topLeft = toScreen.Apply({r.x, r.y + r.height});
    TextLayout layout = Layout(r, pixelsPerUnit, _placement.tint);
    for (DrawText& run : layout.runs) {
        if (run.color.a <= 0.0f) continue;
        run.position += topLeft;
        _list.AddText(std::move(run));
    }
}

}  // namespace engine
