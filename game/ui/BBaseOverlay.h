#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/BBaseUI.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

// Base of every overlay: a canvas with a dimming background and a content container. It gives
// the show and hide animations (on real time, so they play while the game is paused), the back
// key, guarded scene changes and the guards against double taps.
//
// Back key: every frame the Escape key went down, each active overlay whose canCallEscape is set
// clears it and calls onEscape. All active overlays see the same press, so an overlay that must
// not react while another is on top calls setCanCallEscapeTrue in its onEscape and does nothing
// else; one that reacts stays disarmed until it is next enabled. Overlays that override Awake,
// OnEnable or Update call the base's.
class BBaseOverlay : public BBaseUI {
public:
    // Length of every show and hide tween, and the stagger step of overlays that stagger their contents.
    static constexpr float tweenTime = 0.3f;
    static constexpr float tweenDelayTime = 0.25f;

    // The full-screen dimming background and the panel that scales in and out. Set before the
    // overlay is first activated: their authored colour and scale are captured then.
    engine::Ref<engine::UIImage> bg;
    engine::Ref<engine::GameObject> container;

    // Where a pad's or the arrow keys' focus starts on this overlay; empty means its top-left-most
    // button. Set before the overlay is first activated: every overlay is a focus scope.
    engine::Ref<engine::Button> defaultFocus;

    engine::Color bgColor;
    engine::Vec2 localScale{1.0f, 1.0f};
    // Cleared by the first scene-changing or dialog-opening tap.
    bool allowedToClick = false;
    // Whether the next back-key press reaches this overlay; set every time it is enabled.
    bool canCallEscape = false;

    // Fades the background in from clear and grows the container from nothing with an out-back
    // ease over tweenTime; returns the container's tween.
    engine::TweenHandle animateInScale();
    // Shrinks the container (in-back) and, 0.15 s later, fades the background out; returns the
    // background's tween, which completes 0.45 s after the call. Hang destroy or deactivate on it.
    engine::TweenHandle animateOutScale();
    // Puts container and background into their hidden end state at once.
    void animateOutScaleInstant();

    // Some overlay of the current scene is active.
    static bool AnyOpen();
    // How many overlays of the current scene are active.
    static int OpenCount();

    // Button targets: change scene (stopping the music) on the first tap only.
    void GoToTitle();
    void GoToGameplay();
    void GoToUpgrade();
    void GoToCredits();
    void goToScene(std::string_view _scene);

    // Re-arm the two guards; dialogs take them as their cancel callbacks.
    void setAllowedToClickTrue() { allowedToClick = true; }
    void setCanCallEscapeTrue() { canCallEscape = true; }

    // The overlay's answer to the back key. Every overlay overrides it; the base raises
    // engine::NotImplementedError ("<object name> needs to implement OnEscape()").
    virtual void onEscape();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Every overlay that has been enabled and still exists, so that AnyOpen does not search the
    // whole scene each frame.
    static inline std::vector<engine::Ref<BBaseOverlay>> shown;
};

}  // namespace game
