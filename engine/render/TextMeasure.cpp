#include "engine/render/TextMeasure.h"

namespace engine {

Vec2 TextMeasure::Measure(std::string_view _utf8, float _size, bool _bold) {
    if (installed) return installed(_utf8, _size, _bold);
    int codepoints = 0;
    for (const char c : _utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codepoints;
    return {static_cast<float>(codepoints) * _size * 0.55f, _size * 1.2f};
}

void TextMeasure::Install(Function _measure) { installed = std::move(_measure); }

}  // namespace engine
