#include "game/ui/GraphicTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace game {

using engine::Color;
using engine::Graphic;
using engine::Ref;

namespace {

engine::TweenHandle TweenAnchored(engine::RectTransform& _rect, int _axis, float _from, float _to, float _duration) {
    float& coordinate = _axis == 0 ? _rect.anchoredPosition.x : _rect.anchoredPosition.y;
    coordinate = _from;
    const Ref<engine::RectTransform> rect(&_rect);
    return _rect.GetWorld().System<engine::TweenSystem>().FromTo<float>(
        &_rect.gameObject(),
        [rect, _axis](float _value) {
            if (engine::RectTransform* live = rect.Get()) (_axis == 0 ? live->anchoredPosition.x : live->anchoredPosition.y) = _value;
        },
        _from, _to, _duration);
}

}  // namespace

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

engine::TweenHandle TweenAnchoredX(engine::RectTransform& _rect, float _from, float _to, float _duration) {
    return TweenAnchored(_rect, 0, _from, _to, _duration);
}

engine::TweenHandle TweenAnchoredY(engine::RectTransform& _rect, float _from, float _to, float _duration) {
    return TweenAnchored(_rect, 1, _from, _to, _duration);
}

engine::TweenHandle TweenFillAmount(engine::UIImage& _image, float _end, float _duration) {
    const Ref<engine::UIImage> image(&_image);
    return _image.GetWorld().System<engine::TweenSystem>().To<float>(
        &_image, [image] { return image ? image->fillAmount : 0.0f; },
        [image](float _fill) {
            if (engine::UIImage* live = image.Get()) live->fillAmount = _fill;
        },
        _end, _duration);
}

}  // namespace game
