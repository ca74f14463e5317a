/*
 * Shows a timer ring with a success arc and passes taps on it to whatever action was last set. The
 * owner feeds it through SetProgress, SetSuccessProgress and SetState; the HUD doesn't judge
 * timing itself but remembers whether the state was inside the window. A tap runs the action, then
 * plays the burst on a hit or fades the HUD out on a miss. Fading in activates the object and
 * fading out deactivates it at the end.
 */
#include "game/mods/BARTimerHUD.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace game {

namespace {

// The burst of a successful tap grows from this scale to twice it while it fades.
constexpr float SuccessStartScale = 0.9f;
constexpr float SuccessEndScale = 1.8f;

}  // namespace

void BARTimerHUD::Awake() {
    instance = this;
    if (engine::GameObject* burst = pfx.Get()) burst->SetActive(false);
    if (engine::Button* button = progressButton.Get()) {
        const engine::Ref<BARTimerHUD> self(this);
        clickToken = button->onClick.Add([self] {
            if (BARTimerHUD* hud = self.Get()) hud->OnClick();
        });
    }
    // Alpha goes to zero first so the HUD isn't seen at start; FadeOut then blocks input and
    // switches the object off.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0.0f;
    FadeOut();
}

void BARTimerHUD::OnDestroy() {
    if (engine::Button* button = progressButton.Get()) button->onClick.Remove(clickToken);
    // Cleared only if it still points here, so destroying an old HUD doesn't drop a newer one that
    // has registered since.
    if (instance == this) instance = nullptr;
}

// Still true during a fade-out, because the object is switched off only when the fade completes.
bool BARTimerHUD::IsShowing() const { return gameObject().ActiveSelf(); }

void BARTimerHUD::FadeIn() {
    gameObject().SetActive(true);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = true;
    fadeTo(1.0f, false);
}

void BARTimerHUD::FadeOut() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    fadeTo(0.0f, true);
}

void BARTimerHUD::fadeTo(float _alpha, bool _hideAfter) {
    // Without this, two fades would write the same alpha, and a fade-out still running would hide
    // the HUD after a FadeIn.
    fadeTween.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // With no group there is nothing to fade, so hiding happens at once.
        if (_hideAfter) gameObject().SetActive(false);
        return;
    }
    const engine::Ref<engine::CanvasGroup> target(group);
    const engine::Ref<engine::GameObject> object(&gameObject());
    fadeTween = engine::TweenSystem::Current()
                    .To<float>(
                        group, [target] { return target ? target->alpha : 0.0f; },
                        [target](float _value) {
                            if (engine::CanvasGroup* g = target.Get()) g->alpha = _value;
                        },
                        _alpha, FadeTime)
                    .SetEase(engine::Ease::Linear);
    if (_hideAfter)
        fadeTween.OnComplete([object] {
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
}

void BARTimerHUD::SetProgress(float _percent) {
    if (engine::UIImage* ring = radialImage.Get()) ring->fillAmount = _percent;
}

void BARTimerHUD::SetSuccessProgress(float _start, float _amount) {
    engine::UIImage* arc = successImage.Get();
    if (!arc) return;
    // With _start 0.25 and _amount 0.1, the arc begins at 90 - 90 = 0 degrees, the right-hand
    // side, and covers a tenth of the circle.
    arc->fillAmount = _amount;
    // Clockwise from the top, turned on by _start of a full turn.
    arc->radialStartDegrees = 90.0f - 360.0f * _start;
}

// An empty action makes OnClick ignore taps. Outside the window the label is blank, though a tap
// still runs the action and counts as a miss.
void BARTimerHUD::SetState(std::function<void()> _action, bool _inWindow) {
    onClickAction = std::move(_action);
    inWindow = _inWindow;
    if (engine::UIText* label = tapText.Get()) {
        const engine::Localization& texts = engine::Localization::Current();
        label->text = _inWindow ? texts.Translate(TapTerm) : std::string();
        label->rightToLeft = texts.IsRightToLeft();
    }
}

void BARTimerHUD::OnClick() {
    if (!onClickAction) return;
    // The action may start the next window; what this tap did is decided by the state it met.
    const bool hit = inWindow;
    // Called through a copy, since the action may call SetState and replace onClickAction while it
    // is still running.
    const std::function<void()> action = onClickAction;
    action();
    if (hit) playSuccess();
    else FadeOut();
}

void BARTimerHUD::playSuccess() {
    engine::GameObject* burst = pfx.Get();
    if (!burst) return;
    // Stops an earlier burst, whose completion would otherwise switch this one off midway.
    successTween.Kill();
    burst->SetActive(true);
    burst->transform().localScale = {SuccessStartScale, SuccessStartScale};
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    successTween = tweens.CreateSequence(burst);
    successTween.Insert(0.0f, engine::TweenScale(burst->transform(), SuccessEndScale, SuccessTime).SetEase(engine::Ease::OutQuad));
    for (engine::UIImage* part : burst->GetComponentsInChildren<engine::UIImage>()) {
        const engine::Ref<engine::UIImage> target(part);
        // A burst that ran to its end left its parts at alpha 0, so that value is read as full;
        // otherwise the next burst would be invisible.
        const float alpha = part->color.a > 0.0f ? part->color.a : 1.0f;
        successTween.Insert(0.0f, tweens
                                      .FromTo<float>(
                                          part,
                                          [target](float _value) {
                                              if (engine::UIImage* p = target.Get()) p->color.a = _value;
                                          },
                                          alpha, 0.0f, SuccessTime)
                                      .SetEase(engine::Ease::Linear));
    }
    const engine::Ref<engine::GameObject> object(burst);
    successTween.OnComplete([object] {
        if (engine::GameObject* o = object.Get()) o->SetActive(false);
    });
}

}  // namespace game
