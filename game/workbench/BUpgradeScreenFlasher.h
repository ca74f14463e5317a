#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class UIImage;
}

namespace game {

// The workbench's full-screen white: fades in, fades out, or flashes for the promotion and the
// chip bench. However it is asked, it never flashes more than MaxFlashesPerSecond times a second
// (a faster request is slowed, keeping its on/off proportion), so it stays below the rate known
// to set off photosensitive seizures.
class BUpgradeScreenFlasher : public engine::Component {
public:
    static constexpr float MaxFlashesPerSecond = 3.0f;

    static BUpgradeScreenFlasher* Instance() { return instance.Get(); }

    engine::Ref<engine::UIImage> flashImage;

    // The white from clear to full (In) or from full to clear (Out) over _duration game seconds;
    // the image is switched off once the fade is done.
    engine::RoutineHandle FadeWhiteIn(float _duration);
    engine::RoutineHandle FadeWhiteOut(float _duration);
    // White for _whiteOnTime, clear for _interval, over and over for _duration seconds; a
    // negative _whiteOnTime means the same as _interval.
    engine::RoutineHandle FlashWhite(float _duration, float _interval, float _whiteOnTime = -1.0f);

    // The white and clear times a flash request really gets, after the rate cap.
    struct FlashTimes {
        float on = 0.0f;
        float off = 0.0f;
    };
    static FlashTimes CappedFlash(float _interval, float _whiteOnTime);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine fadeFlashImage(float _start, float _end, float _duration);
    engine::Routine flash(float _duration, FlashTimes _times);
    void SetAlpha(float _alpha) const;

    static inline engine::Ref<BUpgradeScreenFlasher> instance;
};

}  // namespace game
