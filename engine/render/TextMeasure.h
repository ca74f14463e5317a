#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// How wide and tall a run of text is at a font size in pixels. The host installs the real font's
// metrics; without one an average advance of 0.55 em is used, so layout still works headless.
class TextMeasure {
public:
    using Function = std::function<Vec2(std::string_view _utf8, float _size, bool _bold)>;

    static Vec2 Measure(std::string_view _utf8, float _size, bool _bold = false);
    static void Install(Function _measure);

private:
    static inline Function installed;
};

}  // namespace engine
