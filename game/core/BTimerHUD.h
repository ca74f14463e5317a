#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/DesignValuesTimer.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class UIText;
}  // namespace engine

namespace game {

// The run timer on the HUD: it holds the run's remaining time, counts it down while the player is
// really playing (not in Limbo, objective events or GameOver, not while paused, during an advert
// or with the gift or heroine-select overlay open), pulses red in the last HurryUpTime, and ends
// the run through the state machine once when the time is up. Counting starts with the first room
// entry of a run; time pickups add to it. The time and flags are static and outlive the scene.
class BTimerHUD : public engine::Component {
public:
    using Milliseconds = std::chrono::milliseconds;

    static constexpr float SlideInTime = 0.5f;
    static constexpr float ResumeDelay = 3.0f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseHalfTime = 0.3f;
    static constexpr float PulseStopTime = 0.15f;

    static inline Milliseconds timer = DesignValues::TimerValues::TotalTime;
    static inline bool TimerRunOut = false;
    static inline bool StartTimerFromFirstRoom = false;
    static inline bool PauseMorphdial = false;

    engine::Ref<engine::UIText> timerText;
    engine::Color hurryupColor = engine::Color::Hex(0xff3b30);
    engine::Ref<engine::GameObject> slowDrainFX;

    // "mm:ss:hh": minutes, seconds and hundredths, each two digits; below zero reads as zero.
    static std::string Format(Milliseconds _time);

    // A time pickup: adds PickupAddTime.
    void AddTime();
    // A room was entered: the first one of a run slides the HUD in and starts the countdown.
    void onEnteredNewRoom();

    bool StartedTimer() const { return startedTimer; }
    bool InHurryUp() const { return hurryUpScaler.IsActive(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsCountingHeld() const;
    static void PlayGameplayMusic(bool _hurryup);
    void ShowTime(Milliseconds _time);
    void StartHurryUp();
    void StopHurryUp();
    void MoveOffScreen();
    engine::Routine ResumeAfterDelay();

    engine::Ref<engine::Canvas> parentCanvas;
    engine::Ref<engine::RectTransform> rt;
    engine::Vec2 startPosition;
    bool startedTimer = false;
    engine::TweenHandle hurryUpScaler;
    engine::ScopedConnection roomEntered;
};

}  // namespace game
