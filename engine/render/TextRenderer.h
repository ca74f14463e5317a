#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/RichText.h"

namespace engine {

// Rich text placed in the world (floating numbers, labels over things). Sizes are world units; the
// object's position is the pivot of the text box and its scale grows the text.
class TextRenderer final : public Renderer {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    std::string text;
    // The colour of untagged text; the renderer's colour multiplies every run, tagged ones too.
    Color textColor = Color::White();
    float fontSize = 48.0f;
    bool bold = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // The box the text is laid out in; a zero width does not wrap, zero sizes fit the text.
    Vec2 boxSize;
    // The point of the box at the object's position, as fractions of its size (0, 0 lower left).
    Vec2 pivot{0.5f, 0.5f};
    float lineSpacing = 1.0f;
    bool rightToLeft = false;
    bool richText = true;

    void Draw(DrawList& _list, const Camera2D& _camera) const override;
};

}  // namespace engine
