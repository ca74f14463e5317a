#include "game/ui/BGoldHUD.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIText.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/PlayerManager.h"
#include "game/ui/GraphicTweens.h"

namespace game {

void BGoldHUD::Start() { Follow(PlayerManager::GoldCount(), PlayerManager::HandleGoldCollected); }

void BGoldHUD::OnCountChanged(std::uint32_t _count) {
    engine::UIText* label = textCount.Get();
    if (!label) return;
    const bool capped = _count == DesignValues::Cutoffs::MaxGearCount();
    GetWorld().System<engine::TweenSystem>().Kill(label);
    TweenGraphicColor(*label, capped ? CappedColor : engine::Color::White(), ColorTime).SetEase(engine::Ease::Linear);
}

}  // namespace game
