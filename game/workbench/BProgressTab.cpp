/*
 * Draws the tab's labels, bar and promote button from PlayerManager's record and carries a
 * promotion from dialog to ceremony. Promote closes the dialog, changes the record, saves if the
 * level moved and starts PromotionCeremony, so the record is already final while the ceremony
 * plays. The ceremony redraws the level as the white fades and then settles the button and the
 * statistics through SetPromoteState. Its handle, read by Promoting, keeps a second promotion or a
 * new dialog out until it ends.
 */
#include "game/workbench/BProgressTab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/workbench/BPromoteDialogText.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/workbench/BUpgradeScreenFlasher.h"

namespace game {

using engine::Ease;
using engine::Ref;

namespace {

constexpr float DialogScale = 0.9f;
constexpr float BackingAlpha = 0.8f;
constexpr float LowMusic = 0.2f;
constexpr float MusicFade = 0.2f;

// The tween belongs to _target, which is how RefreshLevel's Kill finds the one still running on
// the bar.
engine::TweenHandle TweenFloat(engine::Object* _target, float _from, float _to, float _seconds, std::function<void(float)> _set) {
    return engine::World::Current().System<engine::TweenSystem>().FromTo<float>(_target, std::move(_set), _from, _to, _seconds);
}

}  // namespace

void BProgressTab::Awake() {
    BBaseUI::Awake();
    // DialogOpen reads the active flag, so the dialog has to start switched off however the scene
    // was laid out.
    if (engine::GameObject* dialog = confirm.Get()) dialog->SetActive(false);
}

void BProgressTab::Start() {
    RefreshLevel();
    SetPromoteState(true);
}

void BProgressTab::OnEnable() {
    RefreshLevel();
    RefreshStats();
}

void BProgressTab::RefreshStats() {
    const std::string level = std::to_string(PlayerManager::PowerLevel());
    const engine::TermParameters parameters{{"LEVEL", level},
                                            {"RANK", level},
                                            {"SCORE", std::to_string(PlayerManager::BestScore())},
                                            {"ENEMIES", std::to_string(PlayerManager::EnemiesDefeated())},
                                            {"ROUNDS", std::to_string(PlayerManager::RoundsPlayed())},
                                            {"GEARS", std::to_string(PlayerManager::GearCollected())}};
    // Each label is given its own term again, which fills in the new figures without changing its
    // wording.
    for (LocalizedText* text : {levelText.Get(), localizationParamsManager.Get()})
        if (text) text->SetTerm(text->Term(), parameters);
}

void BProgressTab::RefreshLevel() {
    RefreshStats();
    const int level = PlayerManager::PowerLevel();
    if (LocalizedText* tier = promotionTierText.Get()) tier->SetTerm(level < 10 ? "-" : levelTerm);
    engine::Slider* bar = powerLevelSlider.Get();
    if (!bar) return;
    const int target = PlayerManager::GetTargetXP(level);
    // Full at the level cap, and also for a target of zero or less, which must not be divided by.
    // Otherwise the share is held to 1: 150 XP of 600 fills 0.25, and 700 of 600 fills 1.
    const float fill = level == PlayerManager::GetLevelCap() || target <= 0
                           ? 1.0f
                           : std::min(1.0f, static_cast<float>(PlayerManager::XP()) / static_cast<float>(target));
    const Ref<engine::Slider> slider(bar);
    // Refreshes can follow each other closely. The older tween is stopped so that two do not pull
    // at the bar, and the new one goes on from the value shown.
    GetWorld().System<engine::TweenSystem>().Kill(bar);
    TweenFloat(bar, bar->Value(), fill, 0.2f, [slider](float _value) {
        if (engine::Slider* live = slider.Get()) live->SetValueWithoutNotify(_value);
    }).SetEase(Ease::OutQuad);
}

// Shows the button at the cap of a tier, except at MaxPowerLevel, and moves the statistics to
// suit. With the button they sit at their home height; without it they go to StatsDrop below the
// button's own position, so a button at y 100 puts them at -50. _quick places them at once instead
// of sliding.
void BProgressTab::SetPromoteState(bool _quick) {
    engine::Button* button = promoteButton.Get();
    const bool shown = PlayerManager::PowerLevel() == PlayerManager::GetLevelCap() && PlayerManager::PowerLevel() < PlayerManager::MaxPowerLevel;
    if (button) {
        button->gameObject().SetActive(shown);
        button->interactable = shown;
        // The ceremony shrinks the button to zero, so it needs its full size back before it is
        // shown again.
        if (shown) button->transform().localScale = {1.0f, 1.0f};
    }
    engine::RectTransform* stats = statsParent.Get();
    if (!stats) return;
    // Taken once, before the first move: read later, it could be the shifted height, and home
    // would drift.
    if (!statsHomeKnown) {
        statsHome = stats->anchoredPosition.y;
        statsHomeKnown = true;
    }
    const engine::RectTransform* buttonRect = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const float raised = buttonRect ? buttonRect->anchoredPosition.y - StatsDrop : statsHome;
    const float to = shown ? statsHome : raised;
    if (_quick) {
        stats->anchoredPosition.y = to;
        return;
    }
    TweenAnchoredY(*stats, stats->anchoredPosition.y, to, tweenTime).SetEase(Ease::OutQuad);
}

engine::TweenHandle BProgressTab::ScaleContent(float _to, float _delay, Ease _ease) {
    engine::RectTransform* content = confirmContent.Get();
    if (!content) return {};
    // Unscaled time keeps the dialog moving when game time is slowed or stopped.
    return engine::TweenScale(content->transform(), _to, tweenTime).SetDelay(_delay).SetEase(_ease).SetUnscaled(true);
}

bool BProgressTab::DialogOpen() const {
    const engine::GameObject* dialog = confirm.Get();
    return dialog && dialog->ActiveSelf();
}

void BProgressTab::LaunchPromoteDialog() {
    engine::GameObject* dialog = confirm.Get();
    if (!dialog || DialogOpen() || Promoting() || BUpgradeOverlay::PanelsMoving()) return;
    PlayButtonForwardSound();
    dialog->SetActive(true);
    // Refreshed at each opening, because a promotion since the last one changes which tier's texts
    // apply.
    if (BPromoteDialogText* texts = dialogText.Get()) texts->Refresh();
    if (engine::UIImage* backing = confirmBacking.Get()) {
        backing->color = backing->color.WithAlpha(0.0f);
        TweenGraphicAlpha(*backing, BackingAlpha, tweenTime);
    }
    // The growth starts only after 0.125 s, so the content is shrunk now; otherwise it would stand
    // there at its old size until then.
    if (engine::RectTransform* content = confirmContent.Get()) content->transform().localScale = {0.0f, 0.0f};
    ScaleContent(DialogScale, tweenTime / 2.0f, Ease::OutBack);
}

void BProgressTab::ClosePromoteDialog() {
    engine::GameObject* dialog = confirm.Get();
    if (!dialog || !DialogOpen()) return;
    PlayButtonBackwardSound();
    ScaleContent(0.0f, 0.0f, Ease::InBack);
    // The backing waits 0.125 s and fades for 0.25 s, outlasting the 0.25 s shrink of the content,
    // and only then is the dialog switched off. Until that moment DialogOpen stays true.
    const Ref<engine::GameObject> root(dialog);
    if (engine::UIImage* backing = confirmBacking.Get()) {
        TweenGraphicAlpha(*backing, 0.0f, tweenTime).SetDelay(tweenTime / 2.0f).OnComplete([root] {
            if (engine::GameObject* live = root.Get()) live->SetActive(false);
        });
    } else {
        dialog->SetActive(false);
    }
}

void BProgressTab::Promote() {
    // The dialog still counts as open while it fades out, so after a first confirm it is Promoting
    // that turns a second one away.
    if (!DialogOpen() || Promoting()) return;
    ClosePromoteDialog();
    if (engine::Button* button = promoteButton.Get()) button->interactable = false;
    const int before = PlayerManager::PowerLevel();
    PlayerManager::Promote();
    // Everything the promotion took and gave is kept at once, before the ceremony plays.
    if (PlayerManager::PowerLevel() != before) SaveLoadManager::Save();
    ceremony = StartRoutine(PromotionCeremony());
}

engine::Routine BProgressTab::PromotionCeremony() {
    // Gives the dialog, which needs about 0.375 s to close, time to be gone before the effects
    // begin.
    co_await engine::WaitSeconds(0.5);
    BAudioManager* audio = BAudioManager::Instance();
    if (audio) audio->AdjustMusicVolume(LowMusic, MusicFade, 0);
    if (audio && rankUpSound) audio->CreateAndPlayAudio(rankUpSound);
    engine::TweenHandle shake;
    if (engine::Button* button = promoteButton.Get())
        shake = engine::ShakePosition(button->transform(), 5.0f, {10.0f, 10.0f}, 30, 90.0f, true).SetEase(Ease::InQuad);
    if (BUpgradeScreenFlasher* flasher = BUpgradeScreenFlasher::Instance()) {
        engine::RoutineHandle white = flasher->FadeWhiteIn(1.5f);
        while (white.IsRunning()) co_await engine::NextFrame();
        engine::RoutineHandle flashes = flasher->FlashWhite(0.4f, 0.05f);
        while (flashes.IsRunning()) co_await engine::NextFrame();
        shake.Kill(true);
        flasher->FadeWhiteOut(0.5f);
    } else {
        shake.Kill(true);
    }
    if (audio) audio->AdjustMusicVolume(BUpgradeOverlay::MusicVolume, MusicFade, 0);
    // The record changed back in Promote; the bar and labels are brought up to it here, while the
    // white is fading out.
    RefreshLevel();
    co_await engine::WaitSeconds(tweenTime);
    const Ref<BProgressTab> self(this);
    if (engine::Button* button = promoteButton.Get()) {
        // SetPromoteState may switch the button off at once, so it waits for the shrink to finish.
        // The tab is looked up again because it may be gone by then.
        engine::TweenScale(button->transform(), 0.0f, tweenTime).SetEase(Ease::InBack).OnComplete([self] {
            if (BProgressTab* tab = self.Get()) tab->SetPromoteState(false);
        });
    } else {
        SetPromoteState(false);
    }
}

}  // namespace game
