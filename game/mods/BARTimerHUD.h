#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// The active-refresh tap HUD: a ring that fills while the tap window runs, the success arc on it,
// the "TAP" label while the ring is inside the arc, and a burst for a tap that hits it. The mod
// drives it; the button reports the tap. One per scene, hidden until a window opens.
class BARTimerHUD : public engine::Component {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr float SuccessTime = 0.4f;
    // The term of the label shown while the tap would hit the arc.
    static constexpr const char* TapTerm = "ActiveRefresh/Tap";

    static BARTimerHUD* Instance() { return instance.Get(); }

    // Scene wiring, set by the template before the object wakes.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> progressButton;
    // The ring that fills with the window's progress.
    engine::Ref<engine::UIImage> radialImage;
    // The success arc on the ring.
    engine::Ref<engine::UIImage> successImage;
    // The burst shown for a successful tap (hidden otherwise).
    engine::Ref<engine::GameObject> pfx;
    engine::Ref<engine::UIText> tapText;

    // Shows the HUD and makes it tappable, fading in over FadeTime.
    void FadeIn();
    // Not tappable at once; fades out over FadeTime, then hides.
    void FadeOut();
    // The ring filled to _percent (0..1).
    void SetProgress(float _percent);
    // The success arc: _amount of the ring, starting _start of the way round (clockwise from the top).
    void SetSuccessProgress(float _start, float _amount);
    // What a tap does, and whether a tap now would hit the success arc (the label says "TAP").
    void SetState(std::function<void()> _action, bool _inWindow);
    // The button was tapped: runs the action; outside the arc the HUD fades out, inside it the
    // success burst plays.
    void OnClick();

    bool InWindow() const { return inWindow; }
    bool IsShowing() const;
    bool IsPlayingSuccess() const { return successTween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void fadeTo(float _alpha, bool _hideAfter);
    void playSuccess();

    static inline engine::Ref<BARTimerHUD> instance;

    std::function<void()> onClickAction;
    bool inWindow = false;
    engine::TweenHandle fadeTween;
    engine::SequenceHandle successTween;
    engine::EventToken clickToken = 0;
};

}  // namespace game
