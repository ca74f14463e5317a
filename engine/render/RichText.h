#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A stretch of text with one style, as the markup asked for it. Unset fields take the label's own.
struct RichSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;

    bool operator==(const RichSpan&) const = default;
};

// Where lines sit across the box. Start is the reading direction's own side: left, or right for
// right-to-left languages.
enum class HorizontalAlign { Start, Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // Font height and `<size=N>` values are in units; the layout comes out in pixels.
    float size = 32.0f;
    float pixelsPerUnit = 1.0f;
    // The colour of text outside colour tags; its alpha also fades tagged text.
    Color color = Color::White();
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Start;
    VerticalAlign vertical = VerticalAlign::Top;
    // Multiplies the height of every line.
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool rightToLeft = false;
    // When off, markup is shown as typed.
    bool richText = true;
};

// A laid-out text: runs placed relative to the box's top-left corner, in pixels, y down.
struct TextLayout {
    std::vector<DrawText> runs;
    // Pixel size of the text itself (the widest line, the sum of the line heights).
    Vec2 size;
    int lineCount = 0;
};

// Markup for labels: `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=red>`, `<b>`, `<size=N>`, each
// closed by its `</...>` and nestable. A tag the parser does not know, or a closing tag with nothing
// open, stays in the text as typed.
class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view _markup);
    // The text a reader sees: the markup without its tags.
    static std::string StripTags(std::string_view _markup);
    // "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "yellow", ...); empty when unknown.
    static std::optional<Color> ParseColor(std::string_view _value);

    // Lays the text out in a box of _box units: wrapped at spaces to its width (a word wider than
    // the box is broken), aligned inside it. A zero width or height means "as big as the text".
    static TextLayout Layout(std::string_view _text, const TextStyle& _style, Vec2 _box);
};

}  // namespace engine
