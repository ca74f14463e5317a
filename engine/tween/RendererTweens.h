#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Tweens of a renderer's tint, bound to the renderer (killed when it is destroyed; kill or
// complete them with TweenSystem::Kill(&renderer)). The start is the colour it has when the tween
// starts. TweenFade moves only the alpha, so a tint tween may run beside it.
TweenHandle TweenColor(Renderer& _renderer, Color _end, float _duration);
TweenHandle TweenFade(Renderer& _renderer, float _endAlpha, float _duration);

}  // namespace engine
