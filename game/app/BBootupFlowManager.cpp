#include "game/app/BBootupFlowManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/MobileMoviePlayer.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SceneNames.h"
#include "game/ui/BScreenFade.h"

namespace game {

void BBootupFlowManager::Start() {
    ShowSkipButton(true);
    SaveLoadManager::Load();
}

void BBootupFlowManager::Update() {
    if (!ResetDefaults) return;
    ResetDefaults = false;
    SaveLoadManager::SaveDefaultValues();
}

void BBootupFlowManager::MovieEnded() {
    if (bfState == BootupFlowState::QVVideo && !skipping) StartStep(ShowZOSplash);
}

void BBootupFlowManager::StartStep(engine::Routine (*_step)(engine::Ref<BBootupFlowManager>)) {
    skipping = false;
    StopRoutine(sequence);
    sequence = StartRoutine(_step(this));
}

void BBootupFlowManager::ChainStep(engine::Routine (*_step)(engine::Ref<BBootupFlowManager>)) {
    // Called by the ending step itself, which must not be stopped from inside: it ends on its own.
    skipping = false;
    sequence = StartRoutine(_step(this));
}

void BBootupFlowManager::FadeOutThen(engine::Routine (*_step)(engine::Ref<BBootupFlowManager>)) {
    skipping = true;
    const engine::Ref<BBootupFlowManager> self(this);
    BScreenFade::StartFadeToBlack(fadeBetweenSplashesTime, false, [self, _step] {
        if (self) self->StartStep(_step);
    }, 1.0f);
}

engine::Routine BBootupFlowManager::ShowZOSplash(engine::Ref<BBootupFlowManager> _self) {
    Show(_self->ZOSplash, true);
    _self->bfState = BootupFlowState::ZOSplash;
    const engine::RoutineHandle fadeIn = BScreenFade::StartFadeToClear(fadeBetweenSplashesTime, false, {}, 1.0f);
    co_await engine::WaitFor(fadeIn);
    if (!_self) co_return;
    _self->ShowSkipButton(true);
    co_await engine::WaitRealtime(splashHangTime);
    if (!_self) co_return;
    _self->ShowSkipButton(false);
    const engine::RoutineHandle fadeOut = BScreenFade::StartFadeToBlack(fadeBetweenSplashesTime, false, {}, 1.0f);
    co_await engine::WaitFor(fadeOut);
    if (_self) _self->ChainStep(ShowULKSplash);
}

engine::Routine BBootupFlowManager::ShowULKSplash(engine::Ref<BBootupFlowManager> _self) {
    Show(_self->ZOSplash, false);
    Show(_self->ULKSplash, true);
    _self->bfState = BootupFlowState::ULKSplash;
    const engine::RoutineHandle fadeIn = BScreenFade::StartFadeToClear(fadeBetweenSplashesTime, false, {}, 1.0f);
    co_await engine::WaitFor(fadeIn);
    if (!_self) co_return;
    _self->ShowSkipButton(true);
    co_await engine::WaitRealtime(splashHangTime);
    if (!_self) co_return;
    _self->ShowSkipButton(false);
    if (hasSeenAgreement) {
        // On the way out: a late skip must not start the change again.
        _self->skipping = true;
        GoToTitle();
        co_return;
    }
    const engine::RoutineHandle fadeOut = BScreenFade::StartFadeToBlack(fadeBetweenSplashesTime, false, {}, 1.0f);
    co_await engine::WaitFor(fadeOut);
    if (_self) _self->ChainStep(ShowAgreement);
}

engine::Routine BBootupFlowManager::ShowAgreement(engine::Ref<BBootupFlowManager> _self) {
    Show(_self->ZOSplash, false);
    Show(_self->ULKSplash, false);
    Show(_self->Agreement, true);
    _self->bfState = BootupFlowState::Agreement;
    const engine::RoutineHandle fadeIn = BScreenFade::StartFadeToClear(fadeBetweenSplashesTime, false, {}, 1.0f);
    co_await engine::WaitFor(fadeIn);
    // The player reads on, accepts, or skips.
    if (_self) _self->ShowSkipButton(true);
}

void BBootupFlowManager::SkipToNext() {
    if (skipping) return;
    ShowSkipButton(false);
    StopSequences();
    switch (bfState) {
        case BootupFlowState::QVVideo:
            if (MobileMoviePlayer* movie = IntroMovie.Get()) movie->StopMovie();
            FadeOutThen(ShowZOSplash);
            break;
        case BootupFlowState::ZOSplash: FadeOutThen(ShowULKSplash); break;
        case BootupFlowState::ULKSplash:
            if (hasSeenAgreement) {
                skipping = true;
                GoToTitle();
            } else {
                FadeOutThen(ShowAgreement);
            }
            break;
        case BootupFlowState::Agreement:
            skipping = true;
            SaveLoadManager::Save();
            BScreenFade::StopAllFades();
            GoToTitle();
            break;
    }
}

void BBootupFlowManager::SeeAgreement() {
    hasSeenAgreement = true;
    SaveLoadManager::Save();
}

void BBootupFlowManager::StopSequences() {
    StopRoutine(sequence);
    BScreenFade::StopAllFades();
}

void BBootupFlowManager::ShowSkipButton(bool _show) {
    if (engine::Button* button = SkipButton.Get()) button->gameObject().SetActive(_show);
}

void BBootupFlowManager::Show(const engine::Ref<engine::GameObject>& _screen, bool _show) {
    if (engine::GameObject* screen = _screen.Get()) screen->SetActive(_show);
}

void BBootupFlowManager::GoToTitle() { BScreenFade::FadeToScene(std::string(SceneNames::Title), false, fadeBetweenSplashesTime, true); }

}  // namespace game
