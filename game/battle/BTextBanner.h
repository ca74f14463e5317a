#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class UIText;
}  // namespace engine

namespace game {

// The big word across the screen at a battle's start or a run's end ("FIGHT!", "DEFEAT"): its own
// short animation, on real time so a frozen game does not hold it. The label slams in from large,
// holds, then grows a little while it fades; the band behind it opens and fades with it.
class BTextBanner : public engine::Component {
public:
    engine::Ref<engine::UIText> label;
    // Optional drop shadow: shows the same word and moves with the label, at its own alpha.
    engine::Ref<engine::UIText> shadow;
    // Optional backing stripe.
    engine::Ref<engine::Graphic> band;
    // Localisation term of the word; empty leaves the label's text as it is.
    std::string term;
    float enterTime = 0.25f;
    float holdTime = 0.75f;
    float exitTime = 0.3f;

    // Shows the word in the current language and plays the animation from the start; _onComplete
    // runs once when it has played to its end (not when it is cut short by another Play).
    void Play(std::function<void()> _onComplete);
    bool IsPlaying() const { return sequence.IsActive(); }
    // Seconds one play lasts.
    float Duration() const { return enterTime + holdTime + exitTime; }

private:
    void AnimateWord(engine::UIText& _text, float _alpha);

    engine::SequenceHandle sequence;
    // The authored alpha of the shadow, taken on the first play.
    float shadowAlpha = -1.0f;
};

}  // namespace game
