#include "game/ui/BScreenFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIImage.h"
#include "game/core/SceneNames.h"
#include "game/ui/GraphicTweens.h"
#include "game/util/BAudioManager.h"

namespace game {

namespace {

// Leaving the title always takes this long, whatever fade time was asked for.
constexpr float FadeTimeFromTitle = 1.5f;
// The music has gone quiet a little before the screen is black.
constexpr float MusicFadeShare = 0.9f;

// The instance, unless it is already on its way out at the end of this frame.
BScreenFade* LiveInstance() {
    BScreenFade* fade = BScreenFade::Instance();
    return fade && !fade->gameObject().IsDestroyPending() ? fade : nullptr;
}

bool ApproximatelyOne(float _value) { return std::fabs(_value - 1.0f) < 1.0e-4f; }

}  // namespace

void BScreenFade::Awake() { instance = this; }

void BScreenFade::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

BScreenFade* BScreenFade::CreateInstance() {
    engine::GameObject* root = engine::Templates::Instantiate(TemplatePath);
    BScreenFade* fade = root ? root->GetComponentInChildren<BScreenFade>() : nullptr;
    if (fade && fade->sp) return fade;
    engine::Log::Error("the template '{}' gives no fade with a fade image: the scene changes without a fade", TemplatePath);
    if (root) engine::World::Current().Destroy(root);
    return nullptr;
}

engine::RoutineHandle BScreenFade::NoFade(std::function<void()> _onEnd) {
    if (_onEnd) engine::World::Current().RunNextFrame(std::move(_onEnd));
    return {};
}

engine::RoutineHandle BScreenFade::StartFadeToBlack(float _time, bool _showText, std::function<void()> _onEnd,
                                                    float _percentCall) {
    BScreenFade* fade = LiveInstance();
    if (fade) {
        // A new fade to black takes over from whatever the canvas was doing.
        fade->GetWorld().System<engine::TweenSystem>().Kill(&fade->gameObject(), true);
        fade->StopAllRoutines();
    } else {
        fade = CreateInstance();
    }
    if (!fade) return NoFade(std::move(_onEnd));
    const FadeSettings settings{0.0f, 1.0f, _time, _showText, 0.0f, false, _percentCall};
    return fade->StartRoutine(Fade(fade, settings, std::move(_onEnd)));
}

engine::RoutineHandle BScreenFade::StartFadeToClear(float _time, bool _showText, std::function<void()> _onEnd,
                                                    float _percentCall) {
    BScreenFade* fade = LiveInstance();
    const bool madeForThisFade = fade == nullptr;
    if (madeForThisFade) fade = CreateInstance();
    if (!fade) return NoFade(std::move(_onEnd));
    const engine::Ref<BScreenFade> self(fade);
    auto letTouchesThrough = [self, onEnd = std::move(_onEnd)] {
        if (BScreenFade* live = self.Get()) live->BlockTouches(false);
        if (onEnd) onEnd();
    };
    const FadeSettings settings{1.0f, 0.0f, _time, _showText, ClearDelay, madeForThisFade, _percentCall};
    return fade->StartRoutine(Fade(fade, settings, std::move(letTouchesThrough)));
}

void BScreenFade::FadeToScene(std::string _scene, bool _showText, float _fadeTime, bool _stopMusic) {
    if (_stopMusic) {
        BAudioManager* audio = BAudioManager::Instance();
        const float musicFade = MusicFadeShare * _fadeTime;
        for (int channel = 0; channel < BAudioManager::maxMusicChannels; ++channel) audio->StopMusic(musicFade, channel);
        audio->StopAmbience(musicFade);
    }
    const float time = engine::SceneManager::ActiveSceneName() == SceneNames::Title ? FadeTimeFromTitle : _fadeTime;
    StartFadeToBlack(time, _showText, [scene = std::move(_scene)] { engine::SceneManager::LoadScene(scene); }, 1.0f);
}

void BScreenFade::StopAllFades() {
    if (BScreenFade* fade = Instance()) fade->StopAllRoutines();
}

void BScreenFade::SetLoadingAlpha(float _alpha) const {
    for (const engine::Ref<engine::Graphic>& graphic : loadingGraphics)
        if (engine::Graphic* g = graphic.Get()) g->color.a = _alpha;
}

void BScreenFade::BlockTouches(bool _block) const {
    if (engine::UIImage* image = sp.Get()) image->raycastTarget = _block;
}

void BScreenFade::StartTextFade(float _from, float _to) {
    SetLoadingAlpha(_from);
    for (const engine::Ref<engine::Graphic>& graphic : loadingGraphics)
        if (engine::Graphic* g = graphic.Get()) TweenGraphicAlpha(*g, _to, TextFadeTime).SetUnscaled().SetTarget(&gameObject());
}

engine::Routine BScreenFade::Fade(engine::Ref<BScreenFade> _self, FadeSettings _settings, std::function<void()> _onEnd) {
    // The routine belongs to the fade component, so it ends with it: _self is live at every step.
    if (!_settings.showText) _self->SetLoadingAlpha(0.0f);
    const float percentCall = std::clamp(_settings.percentCall, 0.0f, 1.0f);
    _self->BlockTouches(true);
    if (engine::UIImage* image = _self->sp.Get()) image->color.a = _settings.from;

    co_await engine::WaitRealtime(_settings.delay);
    if (_settings.to == 0.0f && _settings.showText) {
        _self->StartTextFade(1.0f, 0.0f);
        co_await engine::WaitRealtime(TextFadeTime);
    }

    engine::TweenHandle alpha;
    if (engine::UIImage* image = _self->sp.Get())
        alpha = TweenGraphicAlpha(*image, _settings.to, _settings.time)
                    .SetEase(engine::Ease::Linear)
                    .SetUnscaled()
                    .SetTarget(&_self->gameObject());
    co_await engine::WaitRealtime(_settings.time * percentCall);
    if (_settings.to == 1.0f && _settings.showText) {
        _self->StartTextFade(0.0f, 1.0f);
        co_await engine::WaitRealtime(TextFadeTime);
    }

    if (_onEnd) _onEnd();

    if (!ApproximatelyOne(percentCall)) co_await engine::WaitRealtime(_settings.time * (1.0f - percentCall));
    alpha.Complete();
    if (_settings.destroy) _self->GetWorld().Destroy(&_self->gameObject());
}

}  // namespace game
