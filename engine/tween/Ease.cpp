#include "engine/tween/Ease.h"

#include <tweeny.h>

#include <array>

#include "engine/core/Assert.h"

namespace engine {

namespace {

using tweeny::easing;

struct EaseEntry {
    Ease ease;
    std::string_view name;
    float (*run)(float);
};

// Each curve runs the tweeny easing from 0 to 1.
template <const auto& Curve>
float Run(float _t) {
    return Curve.run(_t, 0.0f, 1.0f);
}

constexpr std::array<EaseEntry, 31> Table{{
    {Ease::Linear, "Linear", &Run<easing::linear>},
    {Ease::InSine, "InSine", &Run<easing::sinusoidalIn>},
    {Ease::OutSine, "OutSine", &Run<easing::sinusoidalOut>},
    {Ease::InOutSine, "InOutSine", &Run<easing::sinusoidalInOut>},
    {Ease::InQuad, "InQuad", &Run<easing::quadraticIn>},
    {Ease::OutQuad, "OutQuad", &Run<easing::quadraticOut>},
    {Ease::InOutQuad, "InOutQuad", &Run<easing::quadraticInOut>},
    {Ease::InCubic, "InCubic", &Run<easing::cubicIn>},
    {Ease::OutCubic, "OutCubic", &Run<easing::cubicOut>},
    {Ease::InOutCubic, "InOutCubic", &Run<easing::cubicInOut>},
    {Ease::InQuart, "InQuart", &Run<easing::quarticIn>},
    {Ease::OutQuart, "OutQuart", &Run<easing::quarticOut>},
    {Ease::InOutQuart, "InOutQuart", &Run<easing::quarticInOut>},
    {Ease::InQuint, "InQuint", &Run<easing::quinticIn>},
    {Ease::OutQuint, "OutQuint", &Run<easing::quinticOut>},
    {Ease::InOutQuint, "InOutQuint", &Run<easing::quinticInOut>},
    {Ease::InExpo, "InExpo", &Run<easing::exponentialIn>},
    {Ease::OutExpo, "OutExpo", &Run<easing::exponentialOut>},
    {Ease::InOutExpo, "InOutExpo", &Run<easing::exponentialInOut>},
    {Ease::InCirc, "InCirc", &Run<easing::circularIn>},
    {Ease::OutCirc, "OutCirc", &Run<easing::circularOut>},
    {Ease::InOutCirc, "InOutCirc", &Run<easing::circularInOut>},
    {Ease::InBack, "InBack", &Run<easing::backIn>},
    {Ease::OutBack, "OutBack", &Run<easing::backOut>},
    {Ease::InOutBack, "InOutBack", &Run<easing::backInOut>},
    {Ease::InElastic, "InElastic", &Run<easing::elasticIn>},
    {Ease::OutElastic, "OutElastic", &Run<easing::elasticOut>},
    {Ease::InOutElastic, "InOutElastic", &Run<easing::elasticInOut>},
    {Ease::InBounce, "InBounce", &Run<easing::bounceIn>},
    {Ease::OutBounce, "OutBounce", &Run<easing::bounceOut>},
    {Ease::InOutBounce, "InOutBounce", &Run<easing::bounceInOut>},
}};

constexpr std::array<Ease, Table.size()> Eases = [] {
    std::array<Ease, Table.size()> eases{};
    for (std::size_t i = 0; i < Table.size(); ++i) eases[i] = Table[i].ease;
    return eases;
}();

const EaseEntry& Entry(Ease _ease) {
    const auto index = static_cast<std::size_t>(_ease);
    SK_ASSERT(index < Table.size() && Table[index].ease == _ease, "unknown ease");
    return Table[index];
}

}  // namespace

float EaseValue(Ease _ease, float _t) {
    // The exponential curves stop a thousandth short of their ends; pin both ends for all of them.
    if (_t <= 0.0f) return 0.0f;
    if (_t >= 1.0f) return 1.0f;
    return Entry(_ease).run(_t);
}

std::span<const Ease> AllEases() { return Eases; }

std::string_view EaseName(Ease _ease) { return Entry(_ease).name; }

}  // namespace engine
