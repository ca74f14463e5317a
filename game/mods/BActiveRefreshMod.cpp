/*
 * Runs the tap window as one coroutine. StartTapWindow fixes the stamina at stake and starts
 * tapWindow, which moves the HUD's ring frame by frame, tracks whether the timer is inside the arc
 * and ends in closeWindow. The button's action just sets flags, and the routine reads them after
 * its next frame wait. The HUD is looked up again at each use, because frames pass between uses.
 */
#include "game/mods/BActiveRefreshMod.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/battle/BAgent.h"
#include "game/core/DesignValuesMods.h"
#include "game/mods/BARTimerHUD.h"

namespace game {

namespace {

// After a refill the HUD stays a moment, so the success animation plays out.
constexpr float AfterTapSeconds = 0.5f;

}  // namespace

void BActiveRefreshMod::StartTapWindow(float _stamina) {
    BARTimerHUD* hud = BARTimerHUD::Instance();
    if (checkRoutine.IsRunning() || !hud) return;
    hud->FadeIn();
    staminaToGain = DesignValues::Mod::ActiveRefresh::GetPercentStaminaRegained(UpgradeCount()) * _stamina;
    checkRoutine = StartRoutine(tapWindow());
}

void BActiveRefreshMod::onButtonClick() {
    buttonClicked = true;
    // inSuccess holds what the last pass of the loop found, so the tap is judged by what the label
    // showed.
    clickedInWindow = inSuccess;
}

engine::Routine BActiveRefreshMod::tapWindow() {
    using Refresh = DesignValues::Mod::ActiveRefresh;
    const engine::Ref<BActiveRefreshMod> self(this);
    const auto click = [self] {
        if (BActiveRefreshMod* mod = self.Get()) mod->onButtonClick();
    };
    if (BARTimerHUD* hud = BARTimerHUD::Instance()) hud->SetState(click, false);
    buttonClicked = false;
    clickedInWindow = false;
    inSuccess = false;
    float timer = 0.0f;
    const float window = Refresh::GetOpportunityWindow(UpgradeCount());
    const float arc = Refresh::GetSuccessWindow(UpgradeCount()) / window;
    // The arc lies in the second half: with a 2 s window and a 0.5 s success time, arc is 0.25,
    // start falls in 0.5..0.75 and the arc lies between 1 s and 2 s.
    const float start = engine::Random::Range(0.5f, 1.0f - arc);
    successStart = start * window;
    successEnd = (start + arc) * window;
    if (BARTimerHUD* hud = BARTimerHUD::Instance()) {
        hud->SetSuccessProgress(start, arc);
        hud->SetProgress(0.0f);
    }

    while (timer <= window && !buttonClicked) {
        BARTimerHUD* hud = BARTimerHUD::Instance();
        if (hud) hud->SetProgress(timer / window);
        const bool inside = timer >= successStart && timer <= successEnd;
        if (inside != inSuccess) {
            inSuccess = inside;
            if (hud) hud->SetState(click, inside);
        }
        co_await engine::NextFrame{};
        timer += engine::Time::DeltaTime();
    }

    if (buttonClicked && clickedInWindow && BattleManager::InBattle()) {
        if (BAgent* heroine = gameObject().GetComponent<BAgent>(); heroine && !heroine->IsDead()) {
            heroine->IncreaseStamina(staminaToGain);
            co_await engine::WaitSeconds(AfterTapSeconds);
        }
    }
    closeWindow();
}

void BActiveRefreshMod::closeWindow() {
    if (BARTimerHUD* hud = BARTimerHUD::Instance()) hud->FadeOut();
    staminaToGain = 0.0f;
    inSuccess = false;
}

void BActiveRefreshMod::OnDestroy() {
    // A window still open when the mod goes is closed here, so the HUD does not stay up.
    if (checkRoutine.IsRunning()) closeWindow();
    BBaseMod::OnDestroy();
}

}  // namespace game
