#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class Object;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// The tutorial's pictures: the hint line with its backing, the swipe, press and point hands, and
// the glows over the attack and block buttons. Every animation runs on real time, so it keeps
// moving while a lesson freezes the game. Places are given in screen pixels; a picture the scene
// did not give (or that was destroyed) is skipped.
class TutorialVisuals {
public:
    struct Elements {
        // Each hand's pivot is its fingertip.
        engine::Ref<engine::UIImage> swipeHand;
        engine::Ref<engine::UIImage> pressHand;
        engine::Ref<engine::UIImage> pointHand;
        engine::Ref<engine::UIText> tutorialText;
        engine::Ref<engine::UIImage> tutorialTextBacking;
        engine::Ref<engine::UIImage> attackGlow;
        engine::Ref<engine::UIImage> blockGlow;
    };
    enum class Hand { Swipe, Press, Point };
    enum class Glow { Attack, Block };

    // A hand's fade lasts this long per unit of alpha it travels.
    static constexpr float HandFadeTimePerAlpha = 0.25f;
    static constexpr float PointTime = 0.5f;
    static constexpr float BlinkTime = 0.5f;
    static constexpr float BlinkAlpha = 0.5f;
    static constexpr float HintFadeTime = 0.2f;
    static constexpr float BackingAlpha = 0.5f;

    void Bind(const Elements& _elements) { elements = _elements; }

    // ---- hint line
    // Fades the line in with _text, laid out right to left for a right-to-left language.
    void ShowHint(const std::string& _text, bool _rightToLeft = false);
    void HideHint();
    // The line is showing (fading in or shown) and what it says.
    bool HintShown() const { return hintShown; }
    std::string HintText() const;

    // ---- hands
    // At most one fade per hand: a new one replaces the running one.
    void FadeHand(Hand _hand, float _alpha);
    // Moves the hand's fingertip to the screen point and fades it in.
    void FadeHandIn(Hand _hand, engine::Vec2 _screen);
    // Moves the hand back and forth by half its size, sideways or up and down, for ever.
    void Point(Hand _hand, bool _sideways);
    void StopPointing(Hand _hand);
    void SetHandRotation(Hand _hand, float _degrees);
    float HandAlpha(Hand _hand) const;
    // The hand's fingertip on screen (zero without the hand).
    engine::Vec2 HandScreenPosition(Hand _hand) const;

    // ---- glows
    void Blink(Glow _glow);
    void StopBlink(Glow _glow);
    bool IsBlinking(Glow _glow) const;

    // ---- the swipe hand's gesture: from right of the room's centre, a press and a drag to the left
    void StartSwipeGesture(engine::Vec2 _roomCentreScreen);
    void StopSwipeGesture();
    bool SwipeGestureRunning() const { return gesture.IsActive(); }

private:
    engine::UIImage* HandImage(Hand _hand) const;
    engine::UIImage* GlowImage(Glow _glow) const;
    // Canvas units of the hand's parent at the screen point.
    static engine::Vec2 LocalPoint(const engine::UIImage& _image, engine::Vec2 _screen);
    static engine::TweenHandle FadeGraphicAlpha(engine::Graphic& _graphic, float _alpha, float _duration);

    Elements elements;
    bool hintShown = false;
    engine::TweenHandle textFade;
    engine::TweenHandle backingFade;
    std::array<engine::TweenHandle, 3> handFades;
    std::array<engine::TweenHandle, 2> blinks;
    engine::SequenceHandle gesture;
};

}  // namespace game
