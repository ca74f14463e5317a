/*
 * Builds one tween sequence per play that brings a word and its optional shadow and stripe in,
 * holds them and fades them out. Play stops the previous sequence, refreshes the texts and lays
 * the tweens on a common timeline, with AnimateWord doing the same for label and shadow. The
 * enter, hold and exit times are read while the sequence is built, so changing them takes effect
 * with the next Play.
 */
#include "game/battle/BTextBanner.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIText.h"

namespace game {

namespace {

engine::TweenHandle TweenAlpha(engine::Graphic& _graphic, float _from, float _to, float _duration) {
    // The tween may still run when the graphic is gone, so it checks a Ref on each step.
    const engine::Ref<engine::Graphic> target(&_graphic);
    return engine::TweenSystem::Current().FromTo<float>(
        &_graphic,
        [target](float _alpha) {
            if (engine::Graphic* g = target.Get()) g->color.a = _alpha;
        },
        _from, _to, _duration);
}

}  // namespace

void BTextBanner::AnimateWord(engine::UIText& _text, float _alpha) {
    engine::Transform& t = _text.transform();
    // Set at once, so the word is already large and invisible before the first tween step.
    t.localScale = {2.6f, 2.6f};
    _text.color.a = 0.0f;
    sequence.Insert(0.0f, engine::TweenScale(t, 1.0f, enterTime).SetEase(engine::Ease::OutBack));
    // The fade-in is done at 60% of the entrance, 0.15 of 0.25 seconds, so the word is fully
    // visible while it is still settling.
    sequence.Insert(0.0f, TweenAlpha(_text, 0.0f, _alpha, enterTime * 0.6f).SetEase(engine::Ease::Linear));
    // With the default times the exit starts at 0.25 + 0.75 = 1.0 seconds and ends at 1.3.
    const float exitAt = enterTime + holdTime;
    sequence.Insert(exitAt, engine::TweenScale(t, 1.25f, exitTime).SetEase(engine::Ease::InQuad));
    sequence.Insert(exitAt, TweenAlpha(_text, _alpha, 0.0f, exitTime).SetEase(engine::Ease::Linear));
}

void BTextBanner::Play(std::function<void()> _onComplete) {
    sequence.Kill();
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    sequence = tweens.CreateSequence(&gameObject());
    sequence.SetUnscaled();

    const engine::Localization& texts = engine::Localization::Current();
    for (engine::UIText* word : {label.Get(), shadow.Get()}) {
        if (!word || term.empty()) continue;
        word->text = texts.Translate(term);
        word->rightToLeft = texts.IsRightToLeft();
    }
    if (engine::UIText* text = label.Get()) AnimateWord(*text, 1.0f);
    if (engine::UIText* text = shadow.Get()) {
        // Must be read before AnimateWord, which sets the alpha to 0 and fades back to 0 at the
        // end. Reading it again on a later play would leave the shadow invisible.
        if (shadowAlpha < 0.0f) shadowAlpha = text->color.a;
        AnimateWord(*text, shadowAlpha);
    }
    if (engine::Graphic* stripe = band.Get()) {
        // Only the height opens; on the way out the stripe keeps its full size and just fades.
        stripe->transform().localScale = {1.0f, 0.0f};
        stripe->color.a = 0.0f;
        const engine::Ref<engine::GameObject> stripeObject(&stripe->gameObject());
        sequence.Insert(0.0f, tweens
                                  .FromTo<engine::Vec2>(
                                      &stripe->gameObject(),
                                      [stripeObject](engine::Vec2 _scale) {
                                          if (engine::GameObject* o = stripeObject.Get()) o->transform().localScale = _scale;
                                      },
                                      engine::Vec2{1.0f, 0.0f}, engine::Vec2{1.0f, 1.0f}, enterTime)
                                  .SetEase(engine::Ease::OutQuad));
        sequence.Insert(0.0f, TweenAlpha(*stripe, 0.0f, 0.85f, enterTime).SetEase(engine::Ease::Linear));
        sequence.Insert(enterTime + holdTime, TweenAlpha(*stripe, 0.85f, 0.0f, exitTime).SetEase(engine::Ease::Linear));
    }
    // The sequence lasts its full length even when the template has neither label nor band.
    sequence.InsertCallback(Duration(), [] {});
    sequence.OnComplete(std::move(_onComplete));
}

}  // namespace game
