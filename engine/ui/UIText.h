#pragma once

#include <string>

#include "engine/render/RichText.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label: rich text laid out in the element's rectangle. Sizes are canvas units. Text is drawn
// upright; the element's rotation moves it but does not turn it.
class UIText final : public Graphic {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    std::string text;
    float fontSize = 36.0f;
    bool bold = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Start;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
    bool rightToLeft = false;
    bool richText = true;

    // The size the text needs, in canvas units: unwrapped, or wrapped to _width when it is above 0.
    Vec2 PreferredSize(float _width = 0.0f) const;
    // The text laid out for the rectangle at _pixelsPerUnit, relative to its top-left corner.
    TextLayout Layout(const Rect& _rect, float _pixelsPerUnit, Color _tint = Color::White()) const;

    void Populate(DrawList& _list, const GraphicPlacement& _placement) const override;

private:
    TextStyle Style(float _pixelsPerUnit, Color _tint) const;
};

}  // namespace engine
