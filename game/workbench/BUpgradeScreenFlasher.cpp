/*
 * Drives one white image through its alpha, from routines that switch it on at the start and off
 * at the end. A flash request passes through CappedFlash first, so the flashing loop works with
 * times that already respect the rate limit. The image is looked up again at the end, because it
 * can be destroyed while a routine waits.
 */
#include "game/workbench/BUpgradeScreenFlasher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIImage.h"
#include "game/ui/GraphicTweens.h"

namespace game {

void BUpgradeScreenFlasher::Awake() { instance = this; }

void BUpgradeScreenFlasher::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BUpgradeScreenFlasher::SetAlpha(float _alpha) const {
    if (engine::UIImage* image = flashImage.Get()) image->color = image->color.WithAlpha(_alpha);
}

engine::RoutineHandle BUpgradeScreenFlasher::FadeWhiteIn(float _duration) { return StartRoutine(fadeFlashImage(0.0f, 1.0f, _duration)); }

engine::RoutineHandle BUpgradeScreenFlasher::FadeWhiteOut(float _duration) { return StartRoutine(fadeFlashImage(1.0f, 0.0f, _duration)); }

engine::Routine BUpgradeScreenFlasher::fadeFlashImage(float _start, float _end, float _duration) {
    engine::UIImage* image = flashImage.Get();
    if (!image) co_return;
    // Set before the image is switched on, so the alpha left by an earlier run is not shown.
    SetAlpha(_start);
    image->gameObject().SetActive(true);
    TweenGraphicAlpha(*image, _end, _duration);
    co_await engine::WaitSeconds(_duration);
    if (engine::UIImage* live = flashImage.Get()) live->gameObject().SetActive(false);
}

BUpgradeScreenFlasher::FlashTimes BUpgradeScreenFlasher::CappedFlash(float _interval, float _whiteOnTime) {
    FlashTimes times{_whiteOnTime < 0.0f ? _interval : _whiteOnTime, _interval};
    times.on = std::max(times.on, 0.0f);
    times.off = std::max(times.off, 0.0f);
    const float shortest = 1.0f / MaxFlashesPerSecond;
    const float cycle = times.on + times.off;
    // Two zero times have no proportion to keep and would divide by zero below, so they become 1/6
    // s each. This also keeps the loop in flash from spinning without time passing.
    if (cycle <= 0.0f) return {shortest / 2.0f, shortest / 2.0f};
    // For example, 0.07 s on and 0.07 s off make a 0.14 s cycle; against the shortest of 1/3 s
    // both are stretched by about 2.38, to 0.167 s.
    if (cycle < shortest) {
        const float stretch = shortest / cycle;
        times.on *= stretch;
        times.off *= stretch;
    }
    return times;
}

engine::RoutineHandle BUpgradeScreenFlasher::FlashWhite(float _duration, float _interval, float _whiteOnTime) {
    return StartRoutine(flash(_duration, CappedFlash(_interval, _whiteOnTime)));
}

engine::Routine BUpgradeScreenFlasher::flash(float _duration, FlashTimes _times) {
    engine::UIImage* image = flashImage.Get();
    if (!image) co_return;
    image->gameObject().SetActive(true);
    const double end = engine::Time::GameTime() + _duration;
    while (engine::Time::GameTime() < end) {
        SetAlpha(1.0f);
        // Waits are cut to the time left, so the flashing ends at about _duration whatever the
        // cycle length.
        co_await engine::WaitSeconds(std::min<double>(_times.on, end - engine::Time::GameTime()));
        SetAlpha(0.0f);
        if (engine::Time::GameTime() >= end) break;
        co_await engine::WaitSeconds(std::min<double>(_times.off, end - engine::Time::GameTime()));
    }
    if (engine::UIImage* live = flashImage.Get()) live->gameObject().SetActive(false);
}

}  // namespace game
