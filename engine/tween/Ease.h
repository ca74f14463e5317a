#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace engine {

// The easing curves by their common names. Every named ease starts exactly at 0 and ends exactly
// at 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A hand-made curve (like an animation curve): maps the tween's progress in [0, 1] to the eased
// progress. It is used as given, so it may end anywhere.
using EaseFunction = std::function<float(float)>;

// The eased progress for a progress in [0, 1] (values outside are clamped).
float EaseValue(Ease _ease, float _t);

// Every named ease, in declaration order.
std::span<const Ease> AllEases();

// The ease's common name ("OutBack").
std::string_view EaseName(Ease _ease);

}  // namespace engine
