#include "game/battle/BCharacterBlinker.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/core/ComfortSettings.h"

namespace game {

namespace {

// Half periods add up in floats: a timer this close to the duration has reached it.
constexpr float TimerSlack = 1e-4f;

}  // namespace

BCharacterBlinker* BCharacterBlinker::AddBlinkForDuration(engine::GameObject& _object, float _duration, float _periodicity) {
    engine::Renderer* renderer = _object.GetComponentInChildren<engine::Renderer>(true);
    if (!renderer) return nullptr;
    BCharacterBlinker* blinker = _object.GetComponent<BCharacterBlinker>();
    if (blinker) blinker->Stop();
    else blinker = _object.AddComponent<BCharacterBlinker>();
    blinker->mr = renderer;
    blinker->periodicity = _periodicity;
    blinker->duration = _duration;
    blinker->Begin();
    return blinker;
}

void BCharacterBlinker::Begin() {
    if (!mr) return;
    timer = 0.0f;
    phaseOn = false;
    if (Toggle()) return;
    if (gameObject().ActiveInHierarchy() && IsEnabled()) blinkRoutine = StartRoutine(Blink());
}

engine::Routine BCharacterBlinker::Blink() {
    const double start = engine::Time::GameTime();
    const double half = static_cast<double>(periodicity) * 0.5;
    for (long long step = 1;; ++step) {
        // Toggles keep to their own beat (start + step half periods) whatever the frame rate.
        const double due = start + half * static_cast<double>(step);
        const auto reached = [due] { return engine::Time::GameTime() >= due - 1e-6; };
        engine::WaitUntil wait(reached);
        co_await wait;
        if (Toggle()) co_return;
    }
}

bool BCharacterBlinker::Toggle() {
    engine::Renderer* renderer = mr.Get();
    if (!renderer) {
        Stop();
        return true;
    }
    // Every white phase is a flash: with reduced flashing one refused by the flash rate stays dark,
    // and the beat goes on.
    phaseOn = !phaseOn;
    SetFlag(phaseOn && ComfortSettings::AllowFlash());
    timer += periodicity * 0.5f;
    if (duration != UntilStopped && timer >= duration - TimerSlack) {
        Stop();
        return true;
    }
    return false;
}

void BCharacterBlinker::SetFlag(bool _on) {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) renderer->blink = _on;
}

void BCharacterBlinker::Stop() {
    StopRoutine(blinkRoutine);
    phaseOn = false;
    SetFlag(false);
}

void BCharacterBlinker::OnDisable() { Stop(); }

void BCharacterBlinker::OnDestroy() { Stop(); }

}  // namespace game
