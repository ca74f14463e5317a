#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace game {

// Tweens of a UI graphic's colour, bound to the graphic (killed when it is destroyed). The start
// is the colour it has when the tween starts; TweenGraphicAlpha moves only the alpha.
engine::TweenHandle TweenGraphicColor(engine::Graphic& _graphic, engine::Color _end, float _duration);
engine::TweenHandle TweenGraphicAlpha(engine::Graphic& _graphic, float _endAlpha, float _duration);

}  // namespace game
