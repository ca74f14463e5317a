#include "game/ui/BOptionsAndSettingsOverlay.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Image.h"
#include "engine/services/WebBrowser.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/app/GameNotifications.h"
#include "game/app/QVPopupAgreementManager.h"
#include "game/app/WebAddresses.h"
#include "game/core/ComfortSettings.h"
#include "game/core/ControlBindings.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SceneNames.h"
#include "game/debug/BDebugOverlay.h"
#include "game/ui/BControlsPanel.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BLanguageOverlay.h"
#include "game/ui/BOverlayParallax.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LanguageSetting.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"

namespace game {

namespace {
constexpr float OpenDelay = 0.06f;
constexpr float ParallaxInTime = 0.15f;
constexpr float ParallaxOutTime = 0.3f;
constexpr float BackgroundOutDelay = 0.15f;
}  // namespace

BOptionsAndSettingsOverlay* BOptionsAndSettingsOverlay::LaunchOptionsOverlay() {
    BOptionsAndSettingsOverlay* options = Instance();
    if (options && !options->gameObject().ActiveSelf()) options->gameObject().SetActive(true);
    return options;
}

void BOptionsAndSettingsOverlay::Awake() {
    instance = this;
    BBaseOverlay::Awake();
    allowedToClick = false;
    RefreshSoundButtons();
    gameObject().SetActive(false);
}

void BOptionsAndSettingsOverlay::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BOptionsAndSettingsOverlay::Start() {
    if (engine::UIImage* image = bg.Get()) image->color.a = 0.0f;
    for (engine::RectTransform* panel : {optionsOverlay.Get(), settingsOverlay.Get(), languageOverlay.Get(), controlsOverlay.Get()})
        if (panel) panel->anchoredPosition.x = canvasWidth;
}

void BOptionsAndSettingsOverlay::OnEnable() {
    BBaseOverlay::OnEnable();
    inSettings = false;
    inControls = false;
    for (engine::RectTransform* panel : {optionsOverlay.Get(), settingsOverlay.Get(), controlsOverlay.Get()})
        if (panel) panel->anchoredPosition.x = canvasWidth;
    RefreshNotificationTexts();
    RefreshComfortTexts();
    RefreshSoundButtons();
    allowedToClick = false;
    if (engine::UIImage* image = bg.Get()) {
        image->color = bgColor.WithAlpha(0.0f);
        const engine::Ref<BOverlayParallax> drift = parallax;
        TweenGraphicColor(*image, bgColor, tweenTime).SetEase(engine::Ease::Linear).SetUnscaled().OnComplete([drift] {
            if (BOverlayParallax* motes = drift.Get()) motes->StartMotion(ParallaxInTime);
        });
    }
    MovePanel(optionsOverlay.Get(), 0.0f, OpenDelay, AllowClicks());
}

std::function<void()> BOptionsAndSettingsOverlay::AllowClicks() {
    const engine::Ref<BOptionsAndSettingsOverlay> self(this);
    return [self] {
        if (BOptionsAndSettingsOverlay* options = self.Get()) options->allowedToClick = true;
    };
}

void BOptionsAndSettingsOverlay::MovePanel(engine::RectTransform* _panel, float _to, float _delay,
                                           std::function<void()> _done) {
    if (!_panel) {
        if (_done) _done();
        return;
    }
    TweenAnchoredX(*_panel, _panel->anchoredPosition.x, _to, PanelMoveTime)
        .SetEase(panelMotionTween)
        .SetDelay(_delay)
        .OnComplete([done = std::move(_done)] {
            if (done) done();
        });
}

void BOptionsAndSettingsOverlay::OnSettings() {
    if (!allowedToClick) return;
    allowedToClick = false;
    inSettings = true;
    MovePanel(optionsOverlay.Get(), -canvasWidth, 0.0f, AllowClicks());
    MovePanel(settingsOverlay.Get(), 0.0f, 0.0f);
}

void BOptionsAndSettingsOverlay::OnCloseSettings() {
    if (!allowedToClick) return;
    allowedToClick = false;
    inSettings = false;
    SaveLoadManager::Save();
    MovePanel(optionsOverlay.Get(), 0.0f, 0.0f, AllowClicks());
    MovePanel(settingsOverlay.Get(), canvasWidth, 0.0f);
}

void BOptionsAndSettingsOverlay::OnControls() {
    if (!allowedToClick) return;
    allowedToClick = false;
    inControls = true;
    MovePanel(settingsOverlay.Get(), -canvasWidth, 0.0f, AllowClicks());
    MovePanel(controlsOverlay.Get(), 0.0f, 0.0f);
}

void BOptionsAndSettingsOverlay::OnCloseControls() {
    if (!allowedToClick) return;
    allowedToClick = false;
    inControls = false;
    if (BControlsPanel* controls = controlsPanel.Get()) controls->CancelCapture();
    SaveLoadManager::Save();
    MovePanel(settingsOverlay.Get(), 0.0f, 0.0f, AllowClicks());
    MovePanel(controlsOverlay.Get(), canvasWidth, 0.0f);
}

void BOptionsAndSettingsOverlay::OnToggleReducedFlashing() {
    if (!allowedToClick) return;
    ComfortSettings::SetReducedFlashing(!ComfortSettings::ReducedFlashing());
    SaveLoadManager::Save();
    RefreshComfortTexts();
}

void BOptionsAndSettingsOverlay::OnCycleShake() {
    if (!allowedToClick) return;
    ComfortSettings::CycleShake();
    SaveLoadManager::Save();
    RefreshComfortTexts();
}

void BOptionsAndSettingsOverlay::OnCloseOptions() {
    if (!allowedToClick) return;
    allowedToClick = false;
    SaveLoadManager::Save();
    MovePanel(optionsOverlay.Get(), canvasWidth, 0.0f);
    if (BOverlayParallax* motes = parallax.Get()) motes->StopMotion(ParallaxOutTime);
    const engine::Ref<BOptionsAndSettingsOverlay> self(this);
    const auto hide = [self] {
        BOptionsAndSettingsOverlay* options = self.Get();
        if (!options) return;
        options->allowedToClick = true;
        options->gameObject().SetActive(false);
    };
    engine::UIImage* image = bg.Get();
    if (!image) {
        hide();
        return;
    }
    TweenGraphicAlpha(*image, 0.0f, tweenTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(BackgroundOutDelay)
        .SetUnscaled()
        .OnComplete(hide);
}

void BOptionsAndSettingsOverlay::OnToggleMusicMute() {
    if (!allowedToClick) return;
    if (BAudioManager* audio = BAudioManager::Instance()) audio->ToggleMuteSound(AudioType::Music);
    RefreshSoundButtons();
}

void BOptionsAndSettingsOverlay::OnToggleSfxMute() {
    if (!allowedToClick) return;
    if (BAudioManager* audio = BAudioManager::Instance()) audio->ToggleMuteSound(AudioType::Sfx);
    RefreshSoundButtons();
}

void BOptionsAndSettingsOverlay::OnNotifications() {
    if (!allowedToClick) return;
    GameNotifications::AllowNotifications = !GameNotifications::AllowNotifications;
    SaveLoadManager::Save();
    RefreshNotificationTexts();
}

void BOptionsAndSettingsOverlay::OnResetData() {
    if (!allowedToClick) return;
    BGenericConfirmOverlay::SpawnConfirm(resetHeader, resetBody, resetConfirm, [] {
        // The language, the keys and the comfort settings are settings, not progress: they survive
        // the reset like the mute switches.
        const std::string language = engine::Localization::Current().CurrentLanguage();
        SaveLoadManager::SaveDefaultValues();
        LanguageSetting::Apply(language);
        ControlBindings::Store();
        ComfortSettings::Store();
        BEmptySceneDebug::GoToScene(SceneNames::Title, true);
    }, {});
}

void BOptionsAndSettingsOverlay::OnRateUs() {
    if (!allowedToClick) return;
    engine::WebBrowser::Current().Open(RateUsAddress(InstallerName));
}

const std::string& BOptionsAndSettingsOverlay::RateUsAddress(std::string_view _installer) {
    std::string lower(_installer);
    std::ranges::transform(lower, lower.begin(), [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return lower.find("amazon") != std::string::npos ? WebAddresses::rateUsAmazon : WebAddresses::rateUsStore;
}

void BOptionsAndSettingsOverlay::OnCredits() { GoToCredits(); }

void BOptionsAndSettingsOverlay::OnTermsOfUse() {
    QVPopupAgreementManager::ShowAgreement(QVPopupAgreementManager::Anchor::textBox_tou_a);
}

void BOptionsAndSettingsOverlay::OnPrivacyPolicy() {
    QVPopupAgreementManager::ShowAgreement(QVPopupAgreementManager::Anchor::textBox_priv_a);
}

void BOptionsAndSettingsOverlay::OnDebug() { BDebugOverlay::LaunchDebug(false); }

void BOptionsAndSettingsOverlay::RefreshSoundButtons() {
    ShowSprite(musicButton.Get(), BAudioManager::MusicMuted ? disabledMusic : enabledMusic);
    ShowSprite(sfxButton.Get(), BAudioManager::SfxMuted ? disabledSfx : enabledSfx);
}

void BOptionsAndSettingsOverlay::RefreshNotificationTexts() {
    const std::string& term = GameNotifications::AllowNotifications ? notificationsOn : notificationsOff;
    for (const engine::Ref<LocalizedText>& text : notificationTexts)
        if (LocalizedText* label = text.Get()) label->SetTerm(term);
}

void BOptionsAndSettingsOverlay::RefreshComfortTexts() {
    if (LocalizedText* text = flashingText.Get()) text->SetTerm(ComfortSettings::FlashingTerm());
    if (LocalizedText* text = shakeText.Get()) text->SetTerm(ComfortSettings::ShakeTerm());
}

void BOptionsAndSettingsOverlay::onEscape() {
    // A dialog or the language chooser over the options takes the back key itself.
    const BLanguageOverlay* language = BLanguageOverlay::Instance();
    // So does a panel still moving: the press is not lost, the next one counts.
    if ((language && language->gameObject().ActiveInHierarchy()) || GetWorld().FindObjectOfType<BGenericConfirmOverlay>() ||
        Moving()) {
        setCanCallEscapeTrue();
        return;
    }
    // Escape gives up waiting for a new key; any other key the controls panel takes itself.
    if (BControlsPanel* controls = controlsPanel.Get(); controls && inControls && controls->Capturing()) {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) controls->CancelCapture();
        setCanCallEscapeTrue();
        return;
    }
    if (inControls) {
        OnCloseControls();
        setCanCallEscapeTrue();
        return;
    }
    if (inSettings) {
        OnCloseSettings();
        setCanCallEscapeTrue();
        return;
    }
    OnCloseOptions();
}

}  // namespace game
