/*
 * Sets both labels by promotion level; a level outside either list, including a negative one made
 * huge by the cast, leaves them unchanged.
 */
#include "game/workbench/BPromoteDialogText.h"

#include "game/core/PlayerManager.h"
#include "game/ui/LocalizedText.h"

namespace game {

void BPromoteDialogText::Refresh() {
    const auto level = static_cast<std::size_t>(PlayerManager::PromotionLevel());
    if (level >= promotions.size() || level >= perks.size()) return;
    if (LocalizedText* text = body2.Get()) text->SetTerm(promotions[level]);
    if (LocalizedText* text = body3.Get()) text->SetTerm(perks[level]);
}

}  // namespace game
