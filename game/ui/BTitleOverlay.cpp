#include "game/ui/BTitleOverlay.h"

#include "engine/anim/SkeletalAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/WebBrowser.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/app/AdMob.h"
#include "game/app/QVPopupAgreementManager.h"
#include "game/app/WebAddresses.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BLanguageOverlay.h"
#include "game/ui/BOptionsAndSettingsOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/ui/GraphicTweens.h"
#include "game/util/BAudioManager.h"

namespace game {

namespace {
constexpr float TitleMusicVolume = 0.7f;
constexpr float ButtonSlideTime = 0.25f;

void Hide(const engine::Ref<engine::SkeletalAnimation>& _rig) {
    if (engine::SkeletalAnimation* rig = _rig.Get()) rig->gameObject().SetActive(false);
}

void ShowLooping(const engine::Ref<engine::SkeletalAnimation>& _rig, std::string_view _clip) {
    engine::SkeletalAnimation* rig = _rig.Get();
    if (!rig) return;
    rig->gameObject().SetActive(true);
    rig->SetAnimation(0, _clip, true);
}

void EnterThenLoop(const engine::Ref<engine::SkeletalAnimation>& _rig, std::string_view _enter, std::string_view _idle) {
    engine::SkeletalAnimation* rig = _rig.Get();
    if (!rig) return;
    rig->SetAnimation(0, _enter, false);
    rig->AddAnimation(0, _idle, true, 0.0f);
}

// Slides a button in from one of its widths to the side (_side -1: from the left), showing it as
// the slide starts.
void SlideIn(const engine::Ref<engine::RectTransform>& _button, float _side) {
    engine::RectTransform* button = _button.Get();
    if (!button) return;
    button->gameObject().SetActive(true);
    const float home = button->anchoredPosition.x;
    TweenAnchoredX(*button, home + _side * button->sizeDelta.x, home, ButtonSlideTime).SetEase(engine::Ease::OutBack);
}
}  // namespace

void BTitleOverlay::Awake() {
    BBaseOverlay::Awake();
    instance = this;
}

void BTitleOverlay::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BTitleOverlay::Start() { StartRoutine(IntroPart1()); }

engine::Routine BTitleOverlay::IntroPart1() {
    if (engine::GameObject* play = playButton.Get()) play->transform().localScale = {0.0f, 0.0f};
    if (engine::RectTransform* settings = settingsButton.Get()) settings->gameObject().SetActive(false);
    if (engine::RectTransform* more = moreGamesButton.Get()) more->gameObject().SetActive(false);
    for (const auto* rig : {&squid1, &squid2, &aliens, &botLeft, &botRight}) Hide(*rig);
    co_await engine::WaitSeconds(0.5);
    const engine::Ref<BTitleOverlay> self(this);
    BScreenFade::StartFadeToClear(0.2f, true, [self] {
        if (BTitleOverlay* title = self.Get()) title->StartRoutine(title->IntroPart2());
    }, 0.25f);
    EnterThenLoop(viduri, "ViduriEnter", "ViduriIdle");
    EnterThenLoop(tovin, "TovinEnter", "TovinIdle");
}

engine::Routine BTitleOverlay::IntroPart2() {
    if (BAudioManager* audio = BAudioManager::Instance()) {
        audio->CreateAndPlayAudio(titleIntroSound, false, 1.0f);
        const double introLength = titleIntroSound ? titleIntroSound->Length() : 0.0;
        audio->PlayMusic(titleMusic, nullptr, 0.0f, TitleMusicVolume, 0, 0.3 * introLength);
    }
    co_await engine::WaitSeconds(0.25);
    ShowLooping(squid1, "Squid1Idle");
    co_await engine::WaitSeconds(0.5);
    if (engine::GameObject* play = playButton.Get()) {
        const engine::Ref<BTitleOverlay> self(this);
        engine::TweenScale(play->transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([self] {
            if (BTitleOverlay* title = self.Get()) title->StartRoutine(title->BeckonPlay());
        });
    }
    co_await engine::WaitSeconds(0.3);
    ShowLooping(squid2, "Squid2Idle");
    co_await engine::WaitSeconds(0.2);
    ShowLooping(aliens, "AliensIdle");
    co_await engine::WaitSeconds(0.25);
    ShowLooping(botLeft, "ScubaLIdle");
    co_await engine::WaitSeconds(0.1);
    ShowLooping(botRight, "ScubaRIdle");
    co_await engine::WaitSeconds(0.07);
    SlideIn(settingsButton, -1.0f);
    co_await engine::WaitSeconds(0.05);
    SlideIn(moreGamesButton, 1.0f);
    introDone = true;
}

engine::Routine BTitleOverlay::BeckonPlay() {
    for (;;) {
        co_await engine::WaitSeconds(2.0);
        if (engine::GameObject* play = playButton.Get())
            engine::PunchScale(play->transform(), {0.1f, 0.1f}, 1.25f, 5, 1.0f).SetEase(engine::Ease::OutBounce);
    }
}

void BTitleOverlay::Play() {
    if (BTutorialManager::InTutorial) {
        if (!allowedToClick) return;
        SaveLoadManager::Save();
        GoToGameplay();
        return;
    }
    GoToUpgrade();
}

void BTitleOverlay::MoreGames() {
    if (!allowedToClick) return;
    allowedToClick = false;
    const engine::Ref<BTitleOverlay> self(this);
    BGenericConfirmOverlay::SpawnConfirm(
        moreGamesHeader, moreGamesBody, "",
        [self] {
            engine::WebBrowser::Current().Open(WebAddresses::moreGames);
            if (BTitleOverlay* title = self.Get()) title->allowedToClick = true;
        },
        [self] {
            if (BTitleOverlay* title = self.Get()) title->allowedToClick = true;
        });
}

void BTitleOverlay::ShowAd() { AdMob::ShowAd({}, {}); }

void BTitleOverlay::Options() {
    if (BOptionsAndSettingsOverlay* options = BOptionsAndSettingsOverlay::LaunchOptionsOverlay())
        options->TitleOverlay = this;
}

void BTitleOverlay::OpenPrivacyPolicy() {
    QVPopupAgreementManager::ShowAgreement(QVPopupAgreementManager::Anchor::textBox_priv_a);
}

void BTitleOverlay::OpenTermsOfUse() { QVPopupAgreementManager::ShowAgreement(QVPopupAgreementManager::Anchor::textBox_tou_a); }

void BTitleOverlay::onEscape() {
    const BOptionsAndSettingsOverlay* options = BOptionsAndSettingsOverlay::Instance();
    const BLanguageOverlay* language = BLanguageOverlay::Instance();
    const bool optionsOpen = options && options->gameObject().ActiveSelf();
    const bool languageOpen = language && language->gameObject().ActiveInHierarchy();
    // A dialog already open (quit or more games) answers the press itself.
    if (optionsOpen || languageOpen || !allowedToClick) {
        setCanCallEscapeTrue();
        return;
    }
    allowedToClick = false;
    const engine::Ref<BTitleOverlay> self(this);
    BGenericConfirmOverlay::SpawnConfirm(
        closeHeader, closeBody, closeConfirm, [] { engine::Application::Quit(); },
        [self] {
            BTitleOverlay* title = self.Get();
            if (!title) return;
            title->allowedToClick = true;
            title->setCanCallEscapeTrue();
        });
}

}  // namespace game
