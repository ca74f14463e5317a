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

// How the run timer reaches parts of the game built above it. Each part installs its slot when it
// starts; until then every slot has a safe default.
struct TimerHudHooks {
    // The slow-drain mod's factor on the countdown (1 without the mod).
    std::function<float()> DrainModifier = [] { return 1.0f; };
    std::function<bool()> IsGiftOverlayOpen = [] { return false; };
    std::function<bool()> IsGirlSelectActive = [] { return false; };
    // The tutorial's one-off timer lesson.
    std::function<void()> ShowTimerTutorial = [] {};
    // Switches the gameplay music between normal and hurried.
    std::function<void(bool _hurryup)> PlayGameplayMusic = [](bool) {};
    // Calls the handler on every arrival in a room until the connection goes. Nothing
    // installed: no arrivals are reported.
    std::function<engine::ScopedConnection(std::function<void()>)> SubscribeEnteredNewRoom =
        [](std::function<void()>) { return engine::ScopedConnection{}; };
};

// The run timer on the HUD: it holds the run's remaining time, counts it down while the player is
// really playing (not in Limbo, objective events or GameOver, not while paused, during an advert
// or with the gift or heroine-select overlay open), pulses red in the last HurryUpTime, and ends
// the run through the state machine once when the time is up. Counting starts with the first room
// entry of a run; time pickups add to it. The time and flags are static and outlive the scene.
class BTimerHUD : public engine::Component {
public:
    using Milliseconds = std::chrono::milliseconds;

    using Hooks = TimerHudHooks;
    static inline Hooks hooks;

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
    // Lets the state machine ask whether time is up and the gameplay start keep the time.
    static void InstallRunTimerHooks();
    // Puts the hooks back to their defaults (a part that goes away, and tests).
    static void ResetHooks() { hooks = {}; }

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
