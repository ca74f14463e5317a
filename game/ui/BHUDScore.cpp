#include "game/ui/BHUDScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"

namespace game {

void BHUDScore::Start() {
    // A new run starts at 0; the next island of a run carries its score on.
    if (engine::UIText* label = scoreText.Get()) label->text = std::to_string(PlayerManager::CurrentScore());
    const engine::Ref<BHUDScore> self(this);
    scoreChanged = engine::ScopedConnection(PlayerManager::HandleScoreChanged, [self](std::uint32_t, std::uint32_t _new) {
        if (BHUDScore* score = self.Get()) score->Show(_new);
    });
}

void BHUDScore::OnDestroy() { scoreChanged.Reset(); }

void BHUDScore::Show(std::uint32_t _score) {
    engine::UIText* label = scoreText.Get();
    if (!label) return;
    label->text = std::to_string(_score);
    // A punch still under way ends first, so every punch swings around the label's own size.
    GetWorld().System<engine::TweenSystem>().Kill(&label->gameObject(), true);
    engine::PunchScale(label->transform(), {PunchSize, PunchSize}, PunchTime, 10, 1.0f);
}

}  // namespace game
