#include "game/world/BHealStation.h"

#include "engine/render/Renderer.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/PlayerManager.h"
#include "game/util/BAudioManager.h"
#include "game/world/BPlayerNavParty.h"

namespace game {

std::optional<engine::Vec2> BHealStation::HealEffectSpot() {
    const BPlayerNavParty* party = BPlayerNavParty::Instance();
    const engine::Renderer* heroine = party ? party->HeroineMesh() : nullptr;
    if (!heroine) return std::nullopt;
    const engine::Vec2 position = heroine->transform().GetPosition();
    const std::optional<engine::Rect> bounds = heroine->WorldBounds();
    return position + engine::Vec2{0.0f, bounds ? bounds->height * HealEffectHeightShare : 0.0f};
}

void BHealStation::onWatchedAd() {
    PlayerManager::HealActiveGirl();
    if (BAudioManager* audio = BAudioManager::Instance()) audio->PlayHealSound();
    if (const std::optional<engine::Vec2> spot = HealEffectSpot()) BEffectsPool::CreateHealEffectAtPos(*spot);
}

}  // namespace game
