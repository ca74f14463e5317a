#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

// Tweens of UI elements. The colour and fill tweens are bound to their graphic; the position
// tweens to the element's object, so TweenSystem::Kill(&object) stops them with the object's
// other tweens. All are killed when their target is destroyed.
//
// A colour tween starts from the colour the graphic has when it starts; TweenGraphicAlpha moves
// only the alpha.
engine::TweenHandle TweenGraphicColor(engine::Graphic& _graphic, engine::Color _end, float _duration);
engine::TweenHandle TweenGraphicAlpha(engine::Graphic& _graphic, float _endAlpha, float _duration);
// The element's anchored x (or y) from _from to _to; it jumps to _from at once.
engine::TweenHandle TweenAnchoredX(engine::RectTransform& _rect, float _from, float _to, float _duration);
engine::TweenHandle TweenAnchoredY(engine::RectTransform& _rect, float _from, float _to, float _duration);
// The image's fill amount from its current value to _end.
engine::TweenHandle TweenFillAmount(engine::UIImage& _image, float _end, float _duration);

}  // namespace game
