#include "engine/anim/Curve.h"

#include <tweeny/easing.h>

namespace engine {

float EvaluateCurve(Curve _curve, float _t) {
    using tweeny::easing;
    switch (_curve) {
        case Curve::Linear: return _t;
        // A stepped segment shows the left key until the right key is reached.
        case Curve::Stepped: return _t >= 1.0f ? 1.0f : 0.0f;
        case Curve::QuadIn: return easing::quadraticIn.run(_t, 0.0f, 1.0f);
        case Curve::QuadOut: return easing::quadraticOut.run(_t, 0.0f, 1.0f);
        case Curve::QuadInOut: return easing::quadraticInOut.run(_t, 0.0f, 1.0f);
        case Curve::CubicIn: return easing::cubicIn.run(_t, 0.0f, 1.0f);
        case Curve::CubicOut: return easing::cubicOut.run(_t, 0.0f, 1.0f);
        case Curve::CubicInOut: return easing::cubicInOut.run(_t, 0.0f, 1.0f);
        case Curve::SineIn: return easing::sinusoidalIn.run(_t, 0.0f, 1.0f);
        case Curve::SineOut: return easing::sinusoidalOut.run(_t, 0.0f, 1.0f);
        case Curve::SineInOut: return easing::sinusoidalInOut.run(_t, 0.0f, 1.0f);
        case Curve::BackIn: return easing::backIn.run(_t, 0.0f, 1.0f);
        case Curve::BackOut: return easing::backOut.run(_t, 0.0f, 1.0f);
        case Curve::BackInOut: return easing::backInOut.run(_t, 0.0f, 1.0f);
    }
    return _t;
}

}  // namespace engine
