/*
 * Ends leftover movement on enable, so it cannot carry the view away from the top.
 */
#include "game/workbench/BUpgradeScrollRect.h"

namespace game {

void BUpgradeScrollRect::OnEnable() {
    engine::ScrollRect::OnEnable();
    StopMovement();
    SetVerticalNormalizedPosition(1.0f);
}

}  // namespace game
