/*
 * Writes the current and best score into a label and, when the best score has risen, slams the
 * label in with shakes and sounds. OnEnable writes the values at once and starts Slam, which
 * waits, compares and animates. OldBestScore has to be set before enabling, as it decides whether
 * Slam starts.
 */
#include "game/battle/BScoreTick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/util/BAudioManager.h"

namespace game {

void BScoreTick::Awake() {
    const engine::Ref<BScoreTick> self(this);
    languageChanged = engine::ScopedConnection(engine::Localization::Current().LanguageChanged, [self](const std::string&) {
        // When a params manager is set, the values go to it and this component leaves the label
        // alone.
        if (BScoreTick* tick = self.Get(); tick && !tick->localizationParamsManager) tick->WriteLabel();
    });
}

void BScoreTick::OnDestroy() { languageChanged.Reset(); }

void BScoreTick::OnEnable() {
    SetParameters();
    // At -1 there is no earlier best to compare with, so the label stays still.
    if (OldBestScore != -1) slamRoutine = StartRoutine(Slam());
}

void BScoreTick::SetParameters() {
    parameters["SCORE"] = std::to_string(PlayerManager::CurrentScore());
    parameters["BESTSCORE"] = std::to_string(PlayerManager::BestScore());
    if (localizationParamsManager) localizationParamsManager(parameters);
    else WriteLabel();
}

void BScoreTick::WriteLabel() {
    engine::UIText* label = scoreText.Get();
    if (!label || scoreTerm.empty()) return;
    label->text = engine::Localization::Current().Translate(scoreTerm, parameters);
}

engine::Routine BScoreTick::Slam() {
    co_await engine::WaitRealtime(delay + 1.0f);
    // Only a higher score slams: with an old best of 500, 500 ends here and 501 goes on.
    if (OldBestScore >= static_cast<int>(PlayerManager::BestScore())) co_return;
    // Read again, since the scores may have changed during the wait.
    SetParameters();
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    engine::Transform& t = transform();
    // Taken before enlarging, as it is the size to land on: 1 jumps to 4 and shrinks back to 1 in
    // half a second.
    const engine::Vec2 scale = t.localScale;
    t.localScale = scale * 4.0f;
    const engine::Ref<BScoreTick> self(this);
    engine::TweenScale(t, scale, 0.5f).SetEase(engine::Ease::InCirc).SetUnscaled().OnComplete([self] {
        BScoreTick* tick = self.Get();
        if (!tick) return;
        engine::ShakePosition(tick->transform(), 0.5f, {8.0f, 8.0f}, 10, 90.0f, true).SetUnscaled();
        engine::ShakeRotation(tick->transform(), 0.5f, 10.0f, 50, 90.0f, true).SetUnscaled();
        BAudioManager* audio = BAudioManager::Instance();
        if (!audio) return;
        audio->CreateAndPlayAudio(tick->newBestSting, false, 0.55f);
        // An empty list has no valid index to pick.
        if (!tick->newBestVO.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(tick->newBestVO.size()));
            audio->CreateAndPlayAudio(tick->newBestVO[static_cast<std::size_t>(pick)], false, 1.0f);
        }
    });
    if (engine::UIText* label = scoreText.Get()) {
        const engine::Ref<engine::UIText> target(label);
        tweens
            .FromTo<float>(
                label,
                [target](float _alpha) {
                    if (engine::UIText* l = target.Get()) l->color.a = _alpha;
                },
                0.0f, 1.0f, 0.5f)
            .SetEase(engine::Ease::InCirc)
            .SetUnscaled();
        // Hides the label at once, so it does not show at full strength before the fade's first
        // step.
        label->color.a = 0.0f;
    }
}

}  // namespace game
