#include "engine/render/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/render/TextDirection.h"
#include "engine/render/TextMeasure.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The common HTML colour names that label markup accepts.
constexpr std::array<NamedColor, 23> NamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},  {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},   {"yellow", 0xffff00},
}};

bool EqualsIgnoreCase(std::string_view _a, std::string_view _b) {
    return _a.size() == _b.size() && std::equal(_a.begin(), _a.end(), _b.begin(), [](char _x, char _y) {
               return std::tolower(static_cast<unsigned char>(_x)) == std::tolower(static_cast<unsigned char>(_y));
           });
}

int HexDigit(char _c) {
    if (_c >= '0' && _c <= '9') return _c - '0';
    if (_c >= 'a' && _c <= 'f') return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F') return _c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view _value) {
    if (_value.size() >= 2 && (_value.front() == '"' || _value.front() == '\'') && _value.back() == _value.front())
        return _value.substr(1, _value.size() - 2);
    return _value;
}

std::optional<float> ParseSize(std::string_view _value) {
    _value = Unquote(_value);
    float size = 0.0f;
    const auto [end, error] = std::from_chars(_value.data(), _value.data() + _value.size(), size);
    if (error != std::errc() || end != _value.data() + _value.size() || !(size > 0.0f)) return std::nullopt;
    return size;
}

// The current style while parsing: what each open tag asked for, innermost last.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;

    // Applies one tag; false when it is not a tag the markup knows (or closes nothing).
    bool Apply(std::string_view _tag) {
        if (_tag == "b") {
            ++bold;
            return true;
        }
        if (_tag == "/b") {
            if (bold == 0) return false;
            --bold;
            return true;
        }
        if (_tag == "/color") return Close(colors);
        if (_tag == "/size") return Close(sizes);
        if (_tag.starts_with("color=")) {
            const std::optional<Color> color = RichText::ParseColor(Unquote(_tag.substr(6)));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (_tag.starts_with("size=")) {
            const std::optional<float> size = ParseSize(_tag.substr(5));
            if (size) sizes.push_back(*size);
            return size.has_value();
        }
        return false;
    }

    template <class T>
    static bool Close(std::vector<T>& _open) {
        if (_open.empty()) return false;
        _open.pop_back();
        return true;
    }

    RichSpan Span(std::string _text) const {
        RichSpan span{std::move(_text), std::nullopt, std::nullopt, bold > 0};
        if (!colors.empty()) span.color = colors.back();
        if (!sizes.empty()) span.size = sizes.back();
        return span;
    }
};

// --- layout ---------------------------------------------------------------------------------------

struct Fragment {
    enum class Kind { Word, Space, Newline };
    Kind kind = Kind::Word;
    std::string text;
    float size = 0.0f;  // pixels
    Color color;
    bool bold = false;
    Vec2 extent;  // measured pixels

    bool SameStyle(const Fragment& _o) const { return size == _o.size && color == _o.color && bold == _o.bold; }
};

struct Placed {
    Fragment fragment;
    float x = 0.0f;
};

struct Line {
    std::vector<Placed> items;
    float width = 0.0f;
};

std::size_t CodepointLength(std::string_view _text, std::size_t _at) {
    std::size_t n = 1;
    while (_at + n < _text.size() && (static_cast<unsigned char>(_text[_at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::vector<Fragment> Fragments(const std::vector<RichSpan>& _spans, const TextStyle& _style) {
    std::vector<Fragment> fragments;
    for (const RichSpan& span : _spans) {
        Fragment base;
        base.size = span.size.value_or(_style.size) * _style.pixelsPerUnit;
        base.color = span.color ? span.color->WithAlpha(span.color->a * _style.color.a) : _style.color;
        base.bold = _style.bold || span.bold;
        std::size_t i = 0;
        const std::string_view text = span.text;
        while (i < text.size()) {
            Fragment f = base;
            const char c = text[i];
            if (c == '\r') {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            if (c == '\n') {
                f.kind = Fragment::Kind::Newline;
            } else if (c == ' ' || c == '\t') {
                f.kind = Fragment::Kind::Space;
                while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
            } else {
                while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' && text[end] != '\r')
                    ++end;
            }
            f.text = std::string(text.substr(i, end - i));
            if (f.kind != Fragment::Kind::Newline) f.extent = TextMeasure::Measure(f.text, f.size, f.bold);
            fragments.push_back(std::move(f));
            i = end;
        }
    }
    return fragments;
}

// Greedy line breaking: words move to the next line when they do not fit; a word wider than a whole
// line is broken between characters.
class LineBreaker {
public:
    LineBreaker(float _maxWidth) : maxWidth(_maxWidth) { lines.emplace_back(); }

    void Add(const std::vector<Fragment>& _fragments) {
        std::size_t i = 0;
        while (i < _fragments.size()) {
            const Fragment& f = _fragments[i];
            if (f.kind == Fragment::Kind::Newline) {
                NewLine(false);
                ++i;
            } else if (f.kind == Fragment::Kind::Space) {
                // Spaces that open a wrapped line are dropped; those that open a paragraph are kept.
                if (!Current().items.empty() || !pending.empty() || !wrappedStart) pending.push_back(f);
                ++i;
            } else {
                std::size_t end = i;
                while (end < _fragments.size() && _fragments[end].kind == Fragment::Kind::Word) ++end;
                AddWord(_fragments, i, end);
                i = end;
            }
        }
    }

    std::vector<Line> Finish() { return std::move(lines); }

private:
    Line& Current() { return lines.back(); }
    bool Wraps() const { return maxWidth > 0.0f; }

    void NewLine(bool _wrapped) {
        pending.clear();
        x = 0.0f;
        lines.emplace_back();
        wrappedStart = _wrapped;
    }

    void Place(const Fragment& _f) {
        Current().items.push_back({_f, x});
        x += _f.extent.x;
        if (_f.kind == Fragment::Kind::Word) Current().width = x;
    }

    void AddWord(const std::vector<Fragment>& _all, std::size_t _begin, std::size_t _end) {
        float spaces = 0.0f, word = 0.0f;
        for (const Fragment& s : pending) spaces += s.extent.x;
        for (std::size_t i = _begin; i < _end; ++i) word += _all[i].extent.x;
        if (Wraps() && !Current().items.empty() && x + spaces + word > maxWidth + Epsilon) NewLine(true);
        for (const Fragment& s : pending) Place(s);
        pending.clear();
        const bool tooWide = Wraps() && x + word > maxWidth + Epsilon;
        for (std::size_t i = _begin; i < _end; ++i) {
            if (tooWide) BreakFragment(_all[i]);
            else Place(_all[i]);
        }
    }

    void BreakFragment(Fragment _f) {
        std::string_view rest = _f.text;
        while (!rest.empty()) {
            std::size_t fit = 0;
            Vec2 fitExtent;
            while (fit < rest.size()) {
                const std::size_t next = fit + CodepointLength(rest, fit);
                const Vec2 extent = TextMeasure::Measure(rest.substr(0, next), _f.size, _f.bold);
                if (x + extent.x > maxWidth + Epsilon) break;
                fit = next;
                fitExtent = extent;
            }
            if (fit == 0) {
                if (!Current().items.empty()) {
                    NewLine(true);
                    continue;
                }
                fit = CodepointLength(rest, 0);  // not even one character fits: it gets a line of its own
                fitExtent = TextMeasure::Measure(rest.substr(0, fit), _f.size, _f.bold);
            }
            Fragment piece = _f;
            piece.text = std::string(rest.substr(0, fit));
            piece.extent = fitExtent;
            Place(piece);
            rest.remove_prefix(fit);
            if (!rest.empty()) NewLine(true);
        }
    }

    static constexpr float Epsilon = 0.01f;
    float maxWidth;
    float x = 0.0f;
    bool wrappedStart = false;
    std::vector<Fragment> pending;
    std::vector<Line> lines;
};

DrawText Run(const Fragment& _f, Vec2 _position) { return {_f.text, _position, _f.size, _f.color, _f.bold}; }

bool IsBlank(std::string_view _text) { return _text.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view _value) {
    if (_value.starts_with('#')) {
        const std::string_view hex = _value.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<float, 4> channels{1, 1, 1, 1};
        const std::size_t width = hex.size() == 3 ? 1 : 2;
        for (std::size_t c = 0; c < hex.size() / width; ++c) {
            int value = 0;
            for (std::size_t k = 0; k < width; ++k) {
                const int digit = HexDigit(hex[c * width + k]);
                if (digit < 0) return std::nullopt;
                value = value * 16 + digit;
            }
            channels[c] = width == 1 ? value / 15.0f : value / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    for (const NamedColor& named : NamedColors)
        if (EqualsIgnoreCase(named.name, _value)) return Color::Hex(named.rgb);
    return std::nullopt;
}

std::vector<RichSpan> RichText::Parse(std::string_view _markup) {
    std::vector<RichSpan> spans;
    OpenTags open;
    std::string text;
    auto flush = [&] {
        if (text.empty()) return;
        RichSpan span = open.Span(std::exchange(text, {}));
        if (!spans.empty() && spans.back().color == span.color && spans.back().size == span.size &&
            spans.back().bold == span.bold)
            spans.back().text += span.text;
        else
            spans.push_back(std::move(span));
    };
    std::size_t i = 0;
    while (i < _markup.size()) {
        if (_markup[i] == '<') {
            const std::size_t close = _markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = _markup.substr(i + 1, close - i - 1);
                OpenTags next = open;
                if (next.Apply(tag)) {
                    flush();
                    open = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        text += _markup[i++];
    }
    flush();
    return spans;
}

std::string RichText::StripTags(std::string_view _markup) {
    std::string plain;
    for (const RichSpan& span : Parse(_markup)) plain += span.text;
    return plain;
}

TextLayout RichText::Layout(std::string_view _text, const TextStyle& _style, Vec2 _box) {
    TextLayout layout;
    const float ppu = _style.pixelsPerUnit;
    if (!(_style.size > 0.0f) || !(ppu > 0.0f)) return layout;
    const std::vector<RichSpan> spans =
        _style.richText ? Parse(_text) : std::vector<RichSpan>{RichSpan{std::string(_text), {}, {}, false}};

    const float boxWidth = std::max(0.0f, _box.x * ppu);
    LineBreaker breaker(_style.wrap ? boxWidth : 0.0f);
    breaker.Add(Fragments(spans, _style));
    const std::vector<Line> lines = breaker.Finish();

    const float emptyLineHeight = TextMeasure::Measure(" ", _style.size * ppu, _style.bold).y;
    std::vector<float> heights;
    float totalHeight = 0.0f, widest = 0.0f;
    for (const Line& line : lines) {
        float h = line.items.empty() ? emptyLineHeight : 0.0f;
        for (const Placed& p : line.items) h = std::max(h, p.fragment.extent.y);
        heights.push_back(h);
        totalHeight += h * _style.lineSpacing;
        widest = std::max(widest, line.width);
    }
    layout.size = {widest, totalHeight};
    layout.lineCount = static_cast<int>(lines.size());

    const float alignWidth = boxWidth > 0.0f ? boxWidth : widest;
    const float boxHeight = _box.y > 0.0f ? _box.y * ppu : totalHeight;
    float y = 0.0f;
    if (_style.vertical == VerticalAlign::Middle) y = (boxHeight - totalHeight) * 0.5f;
    if (_style.vertical == VerticalAlign::Bottom) y = boxHeight - totalHeight;

    // A paragraph reads the way its first letter with a direction does, whatever the label says.
    const bool rightToLeft = _style.rightToLeft || TextDirections::FirstStrong(_style.richText ? StripTags(_text) : std::string(_text)) == TextDirection::RightToLeft;
    HorizontalAlign align = _style.horizontal;
    if (align == HorizontalAlign::Start) align = rightToLeft ? HorizontalAlign::Right : HorizontalAlign::Left;

    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float left = 0.0f;
        if (align == HorizontalAlign::Center) left = (alignWidth - line.width) * 0.5f;
        if (align == HorizontalAlign::Right) left = alignWidth - line.width;
        // Pieces sit on a common bottom line, so a bigger word does not lift its neighbours.
        auto top = [&](const Fragment& _f) { return y + heights[l] - _f.extent.y; };
        if (rightToLeft) {
            // The first word of a right-to-left line is its rightmost.
            for (const Placed& p : line.items) {
                if (p.fragment.kind != Fragment::Kind::Word) continue;
                const float x = left + line.width - p.x - p.fragment.extent.x;
                layout.runs.push_back(Run(p.fragment, {x, top(p.fragment)}));
            }
        } else {
            std::size_t i = 0;
            while (i < line.items.size()) {
                Fragment merged = line.items[i].fragment;
                const float x = line.items[i].x;
                std::size_t j = i + 1;
                for (; j < line.items.size() && line.items[j].fragment.SameStyle(merged); ++j)
                    merged.text += line.items[j].fragment.text;
                if (!IsBlank(merged.text)) layout.runs.push_back(Run(merged, {left + x, top(merged)}));
                i = j;
            }
        }
        y += heights[l] * _style.lineSpacing;
    }
    return layout;
}

}  // namespace engine
