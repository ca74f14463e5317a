#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Button;
class Canvas;
class RectTransform;
class UIImage;
class UIText;
class World;

enum class AdvertOutcome { Closed, Rewarded };

// The local stand-in for a full-screen video advert: a colourful animated card on its own canvas
// above everything, with an "Advert" label, a countdown to the reward and a close control. It
// blocks every touch to what lies below and keeps going through scene loads. It runs on unscaled
// time, so it plays on while the game is paused. Watched to the end it reports Rewarded, closed
// early it reports Closed: exactly one report, then the card goes.
class AdvertCard : public Component {
public:
    using Finished = std::function<void(AdvertOutcome)>;

    // Above every other canvas of the game.
    static constexpr int SortingLayer = 1 << 20;
    static constexpr int SortingOrder = 1 << 20;
    static constexpr float DefaultSeconds = 5.0f;

    // Covers the world's screen with a card that counts _seconds down. _finished hears how it
    // ended; if the card is destroyed by someone else before it ends, that reads as Closed, one
    // frame later.
    static AdvertCard* Show(World& _world, float _seconds, Finished _finished);

    // Seconds of the countdown left.
    float Remaining() const;
    // Ends it the way the close control does: Closed, unless it has already ended.
    void Close();
    // Where the close control is on screen (pixels, origin top-left, y down).
    Rect CloseControlScreenRect() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Bubble {
        Ref<RectTransform> rect;
        float speed = 0.0f;
        float phase = 0.0f;
    };

    void Build();
    // Behind the card: the colour wash, turning rays and rising bubbles.
    void BuildBackdrop(RectTransform& _back);
    void BuildCard(RectTransform& _back);
    // Over the corners: the "Advert" label, the countdown and the close control.
    void BuildControls(RectTransform& _back);
    void Animate();
    void Finish(AdvertOutcome _outcome);
    static Routine ReportClosedLater(Finished _finished);

    float seconds = DefaultSeconds;
    float elapsed = 0.0f;
    bool ended = false;
    Finished finished;

    Ref<Canvas> canvas;
    Ref<UIImage> backdrop;
    Ref<RectTransform> rays;
    Ref<RectTransform> card;
    Ref<RectTransform> star;
    Ref<RectTransform> can;
    Ref<RectTransform> cta;
    Ref<UIImage> progress;
    Ref<UIImage> countdownRing;
    Ref<UIText> countdownText;
    Ref<RectTransform> closeControl;
    std::array<Bubble, 12> bubbles;
};

}  // namespace engine
