#include "game/core/BTimerHUD.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/app/AdMob.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/mods/BSlowDrainMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

namespace {

// Two digits: a value of 100 or more is first cut to its leading two (432 ms → 43).
std::string TwoDigits(long long _value) {
    const long long shown = _value >= 100 ? _value / 10 : _value;
    return shown > 9 ? std::to_string(shown) : fmt::format("0{}", shown);
}

}  // namespace

std::string BTimerHUD::Format(Milliseconds _time) {
    const long long total = std::max<long long>(_time.count(), 0);
    const long long minutes = total / 60000 % 60;
    const long long seconds = total / 1000 % 60;
    // Hundredths for every millisecond value: 50 ms shows as 05, not as 50.
    const long long hundredths = total % 1000 / 10;
    return TwoDigits(minutes) + ":" + TwoDigits(seconds) + ":" + TwoDigits(hundredths);
}

void BTimerHUD::Awake() {
    // The gameplay start sets it again in its first-frame step, which runs before this HUD's.
    StartTimerFromFirstRoom = false;
    PauseMorphdial = false;
    if (!PlayerManager::IsModEquipped(ModType::Drain))
        if (engine::GameObject* fx = slowDrainFX.Get()) GetWorld().Destroy(fx);
    rt = gameObject().GetComponent<engine::RectTransform>();
    parentCanvas = engine::RectTransform::RootCanvasOf(gameObject());
}

void BTimerHUD::Start() {
    startPosition = transform().localPosition;
    MoveOffScreen();
    const engine::Ref<BTimerHUD> self(this);
    roomEntered = engine::ScopedConnection(BWorldMapDragger::HandleEnteredNewRoom, [self](std::shared_ptr<RoomNode>, bool) {
        if (BTimerHUD* live = self.Get()) live->onEnteredNewRoom();
    });
    TimerRunOut = false;
    if (StartTimerFromFirstRoom) {
        StartTimerFromFirstRoom = false;
        StartRoutine(ResumeAfterDelay());
    } else {
        timer = DesignValues::TimerValues::TotalTime;
    }
    ShowTime(timer);
}

void BTimerHUD::OnDestroy() { roomEntered.Reset(); }

engine::Routine BTimerHUD::ResumeAfterDelay() {
    co_await engine::WaitSeconds(ResumeDelay);
    onEnteredNewRoom();
}

void BTimerHUD::MoveOffScreen() {
    const engine::RectTransform* rect = rt.Get();
    const engine::Canvas* canvas = parentCanvas.Get();
    if (!rect || !canvas) return;
    const engine::Rect own = rect->GetCanvasRect();
    const float left = canvas->CanvasRect().x - 2.0f * own.width;
    transform().localPosition.x += left - own.x;
}

void BTimerHUD::onEnteredNewRoom() {
    // Once the time has run out a room entry must not start the clock again.
    if (startedTimer || TimerRunOut || BTutorialManager::IsRunning()) return;
    startedTimer = true;
    engine::TweenLocalMove(transform(), startPosition, SlideInTime)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([] {
            if (!BTutorialManager::ShownTimer) BTutorialManager::ShowTimerTutorial();
        });
}

void BTimerHUD::AddTime() { timer += DesignValues::TimerValues::PickupAddTime; }

bool BTimerHUD::IsCountingHeld() const {
    if (AdMob::isPlaying || PauseMorphdial || !startedTimer) return true;
    if (BGiftOverlay::IsGiftOverlayOpen || BGirlSelectOverlay::IsShowing()) return true;
    switch (BattleManager::CurrentGameState()) {
        case GameState::GameOver:
        case GameState::ObjectiveEvent:
        case GameState::Limbo:
        case GameState::SuperAttack:
            return true;
        default:
            return false;
    }
}

void BTimerHUD::Update() {
    if (IsCountingHeld()) return;
    // Whole milliseconds of scaled time, the fraction dropped: 16 ms a frame at 60 frames a second.
    const double drained = static_cast<double>(engine::Time::DeltaTime()) * 1000.0 * BSlowDrainMod::DrainModifier;
    timer -= Milliseconds{static_cast<long long>(std::trunc(drained))};
    ShowTime(timer);

    if (timer <= Milliseconds::zero() && !TimerRunOut) {
        TimerRunOut = true;
        startedTimer = false;
        StopHurryUp();
        ShowTime(Milliseconds::zero());
        BattleManager::OnTimerExpired();
        return;
    }
    const bool hurry = timer <= DesignValues::TimerValues::HurryUpTime;
    if (!hurry && InHurryUp()) {
        StopHurryUp();
        PlayGameplayMusic(false);
    } else if (hurry && !InHurryUp()) {
        StartHurryUp();
        PlayGameplayMusic(true);
    }
}

void BTimerHUD::PlayGameplayMusic(bool _hurryup) {
    if (BPlayerNavParty* party = BPlayerNavParty::Instance()) party->PlayGameplayMusic(_hurryup);
}

void BTimerHUD::ShowTime(Milliseconds _time) {
    if (engine::UIText* text = timerText.Get()) text->text = Format(_time);
}

void BTimerHUD::StartHurryUp() {
    transform().localScale = {1.0f, 1.0f};
    hurryUpScaler = engine::TweenScale(transform(), PulseScale, PulseHalfTime)
                        .SetEase(engine::Ease::InOutQuad)
                        .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Yoyo);
    if (engine::UIText* text = timerText.Get()) text->color = hurryupColor;
}

void BTimerHUD::StopHurryUp() {
    if (!hurryUpScaler.IsActive()) return;
    hurryUpScaler.Kill();
    hurryUpScaler.Reset();
    engine::TweenScale(transform(), 1.0f, PulseStopTime).SetEase(engine::Ease::InOutQuad);
    if (engine::UIText* text = timerText.Get()) text->color = engine::Color::White();
}

}  // namespace game
