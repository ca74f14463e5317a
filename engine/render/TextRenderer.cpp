#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"

namespace engine {

void TextRenderer::Draw(DrawList& _list, const Camera2D& _camera) const {
    if (!visible || text.empty()) return;
    const Vec2 scale = transform().GetLossyScale();
    TextStyle style;
    style.size = fontSize;
    style.pixelsPerUnit = _camera.PixelsPerUnit() * std::fabs(scale.y);
    style.color = textColor;
    style.bold = bold;
    style.horizontal = horizontalAlign;
    style.vertical = verticalAlign;
    style.lineSpacing = lineSpacing;
    style.wrap = boxSize.x > 0.0f;
    style.rightToLeft = rightToLeft;
    style.richText = richText;
    TextLayout layout = RichText::Layout(text, style, boxSize);

    const Vec2 box{boxSize.x > 0.0f ? boxSize.x * style.pixelsPerUnit : layout.size.x,
                   boxSize.y > 0.0f ? boxSize.y * style.pixelsPerUnit : layout.size.y};
    const Vec2 anchor = _camera.WorldToScreen(transform().GetPosition());
    const Vec2 topLeft{anchor.x - pivot.x * box.x, anchor.y - (1.0f - pivot.y) * box.y};
    for (DrawText& run : layout.runs) {
        run.position += topLeft;
        run.color = run.color * color;
        if (blink) run.color = Color::White().WithAlpha(run.color.a);
        _list.AddText(std::move(run));
    }
}

}  // namespace engine
