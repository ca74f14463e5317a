#include "game/tutorial/BTutorialManager.h"

namespace game {

void BTutorialManager::Awake() { instance = this; }

void BTutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BTutorialManager::ClearLessonControls() {
    PauseStaminaFill = false;
    ForceKeepBlockButtonHeldDown = false;
    ForcePerfectBlock = false;
    InBlockTutorial = false;
    InCounterAttackTutorial = false;
    InStunTutorial = false;
    InChargeAttackTutorial = false;
    ChargeTutorialInputOverride = false;
    InCharacterSwapTutorial = false;
    ForceDisableAttack = false;
    ForceDisableBlock = false;
    AllowedToPause = true;
    InputPressed = false;
}

// The lessons themselves are not part of this build: a manager only keeps the flags the rest of
// the game reads, so the calls below have nothing to show.
void BTutorialManager::ShowTimerTutorial() {}

void BTutorialManager::PaueForCounterAttack() {}

engine::Routine BTutorialManager::DoCharacterSwap() { co_return; }

}  // namespace game
