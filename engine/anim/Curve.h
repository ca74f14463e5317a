#pragma once

namespace engine {

// How a keyed value travels from one key to the next. Stepped holds the key's value until the
// next key; the eased curves are the common named eases.
enum class Curve {
    Linear,
    Stepped,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
};

// Maps the linear progress _t in [0, 1] between two keys to the curve's progress.
float EvaluateCurve(Curve _curve, float _t);

}  // namespace engine
