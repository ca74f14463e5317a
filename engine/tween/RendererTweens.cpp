#include "engine/tween/RendererTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

TweenSystem& SystemOf(Renderer& _renderer) { return _renderer.GetWorld().System<TweenSystem>(); }

}  // namespace

TweenHandle TweenColor(Renderer& _renderer, Color _end, float _duration) {
    const Ref<Renderer> renderer(&_renderer);
    return SystemOf(_renderer).To<Color>(
        &_renderer, [renderer] { return renderer ? renderer->color : Color{}; },
        [renderer](Color _c) {
            if (Renderer* r = renderer.Get()) r->color = _c;
        },
        _end, _duration);
}

TweenHandle TweenFade(Renderer& _renderer, float _endAlpha, float _duration) {
    const Ref<Renderer> renderer(&_renderer);
    return SystemOf(_renderer).To<float>(
        &_renderer, [renderer] { return renderer ? renderer->color.a : 0.0f; },
        [renderer](float _a) {
            if (Renderer* r = renderer.Get()) r->color.a = _a;
        },
        _endAlpha, _duration);
}

}  // namespace engine
