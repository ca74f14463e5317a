#include "game/ui/GraphicTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

using engine::Color;
using engine::Graphic;
using engine::Ref;

engine::TweenHandle TweenGraphicColor(Graphic& _graphic, Color _end, float _duration) {
    const Ref<Graphic> graphic(&_graphic);
    return _graphic.GetWorld().System<engine::TweenSystem>().To<Color>(
        &_graphic, [graphic] { return graphic ? graphic->color : Color{}; },
        [graphic](Color _c) {
            if (Graphic* g = graphic.Get()) g->color = _c;
        },
        _end, _duration);
}

engine::TweenHandle TweenGraphicAlpha(Graphic& _graphic, float _endAlpha, float _duration) {
    const Ref<Graphic> graphic(&_graphic);
    return _graphic.GetWorld().System<engine::TweenSystem>().To<float>(
        &_graphic, [graphic] { return graphic ? graphic->color.a : 0.0f; },
        [graphic](float _a) {
            if (Graphic* g = graphic.Get()) g->color.a = _a;
        },
        _endAlpha, _duration);
}

}  // namespace game
