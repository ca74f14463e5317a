#include "game/ui/BPauseOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/SceneNames.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/GraphicTweens.h"
#include "game/util/BAudioManager.h"
#include "game/util/BCoroutine.h"
#include "game/world/BPlayerNavParty.h"

namespace game {

namespace {
// How far off to the right the panel waits, in widths of the panel.
constexpr float OffScreenWidths = 1.9f;
constexpr float MusicFadeTime = 0.3f;
// The background starts fading once the panel has nearly left.
constexpr float BackgroundOutDelay = 0.625f;

void FadeMusic(float _volume) {
    BAudioManager* audio = BAudioManager::Instance();
    if (!audio) return;
    for (int channel = 0; channel < BAudioManager::maxMusicChannels; ++channel)
        audio->AdjustMusicVolume(_volume, MusicFadeTime, channel);
}
}  // namespace

void BPauseOverlay::Awake() {
    BBaseOverlay::Awake();
    instance = this;
    if (engine::RectTransform* panel = rightPanel.Get()) {
        rightPanelOnScreenAnchor = panel->anchoredPosition.x;
        rightPanelOffScreenAnchor = panel->sizeDelta.x * OffScreenWidths;
    }
}

void BPauseOverlay::Start() {
    gameObject().SetActive(false);
    ready = true;
}

void BPauseOverlay::OnEnable() {
    BBaseOverlay::OnEnable();
    // The scene builds the overlay shown and it hides itself before its first frame: only a real
    // opening stops the game.
    if (!ready) return;
    allowedToClick = true;
    engine::Time::SetTimeScale(0.0f);
    IsPaused = true;
}

void BPauseOverlay::OnDisable() {
    if (!ready) return;
    engine::SceneManager::CollectGarbage();
    engine::Time::SetTimeScale(1.0f);
    IsPaused = false;
}

void BPauseOverlay::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    if (IsPaused) engine::Time::SetTimeScale(1.0f);
    IsPaused = false;
}

void BPauseOverlay::Pause() {
    // The tutorial's lessons hold the game themselves while they may not be paused.
    if (BPlayerNavParty::InTovinAnimTransition || !BTutorialManager::AllowedToPause || IsPaused || gameObject().ActiveSelf())
        return;
    openedOnFrame = engine::Time::FrameCount();
    gameObject().SetActive(true);
    RefreshSoundButtons();
    FadeMusic(PausedMusicVolume);
    if (engine::UIImage* image = bg.Get()) {
        image->color = bgColor.WithAlpha(0.0f);
        TweenGraphicColor(*image, bgColor, bgFadeTime).SetEase(engine::Ease::Linear).SetUnscaled();
    }
    if (engine::RectTransform* panel = rightPanel.Get())
        TweenAnchoredX(*panel, rightPanelOffScreenAnchor, rightPanelOnScreenAnchor, panelSlideTime)
            .SetEase(engine::Ease::OutBack)
            .SetUnscaled();
}

void BPauseOverlay::Resume() {
    if (!allowedToClick) return;
    allowedToClick = false;
    FadeMusic(PlayingMusicVolume);
    if (engine::RectTransform* panel = rightPanel.Get())
        TweenAnchoredX(*panel, rightPanelOnScreenAnchor, rightPanelOffScreenAnchor, panelSlideTime)
            .SetEase(engine::Ease::InBack)
            .SetUnscaled();
    const engine::Ref<engine::GameObject> self(&gameObject());
    engine::UIImage* image = bg.Get();
    if (!image) {
        gameObject().SetActive(false);
        return;
    }
    image->color = bgColor;
    TweenGraphicAlpha(*image, 0.0f, bgFadeTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(BackgroundOutDelay)
        .SetUnscaled()
        .OnComplete([self] {
            if (engine::GameObject* object = self.Get()) object->SetActive(false);
        });
}

void BPauseOverlay::Restart() { AskThenLeave(restartHeader, restartBody, restartConfirm, SceneNames::Gameplay); }

void BPauseOverlay::Quit() { AskThenLeave(exitHeader, exitBody, exitConfirm, SceneNames::Upgrade); }

void BPauseOverlay::AskThenLeave(const std::string& _header, const std::string& _body, const std::string& _confirm,
                                 std::string_view _scene) {
    if (!allowedToClick) return;
    allowedToClick = false;
    const engine::Ref<BPauseOverlay> self(this);
    const std::string scene(_scene);
    BGenericConfirmOverlay::SpawnConfirm(
        _header, _body, _confirm,
        [self, scene] {
            if (BCoroutine* scheduler = BCoroutine::Instance()) scheduler->StopAllRoutines();
            BPauseOverlay* pause = self.Get();
            if (!pause) return;
            pause->allowedToClick = true;
            pause->goToScene(scene);
        },
        [self] {
            if (BPauseOverlay* pause = self.Get()) pause->allowedToClick = true;
        });
}

void BPauseOverlay::ToggleMusicMute() {
    if (BAudioManager* audio = BAudioManager::Instance()) audio->ToggleMuteSound(AudioType::Music);
    RefreshSoundButtons();
}

void BPauseOverlay::ToggleSfxMute() {
    if (BAudioManager* audio = BAudioManager::Instance()) audio->ToggleMuteSound(AudioType::Sfx);
    RefreshSoundButtons();
}

void BPauseOverlay::LaunchDebug() { BDebugOverlay::LaunchDebug(true); }

void BPauseOverlay::RefreshSoundButtons() {
    ShowSprite(musicButton.Get(), BAudioManager::MusicMuted ? disabledMusic : enabledMusic);
    ShowSprite(sfxButton.Get(), BAudioManager::SfxMuted ? disabledSfx : enabledSfx);
}

void BPauseOverlay::onEscape() {
    // Only when nothing lies over the pause overlay (a dialog answers the back key itself), and
    // not to the press that has just opened it.
    if (openedOnFrame == engine::Time::FrameCount() || OpenCount() > 1) {
        setCanCallEscapeTrue();
        return;
    }
    Resume();
}

}  // namespace game
