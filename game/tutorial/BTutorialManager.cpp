#include "game/tutorial/BTutorialManager.h"

namespace game {

void BTutorialManager::Awake() { instance = this; }

void BTutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The lessons themselves are not part of this build: a manager only keeps the flags the rest of
// the game reads, so the calls below have nothing to show.
void BTutorialManager::ShowTimerTutorial() {}

void BTutorialManager::PaueForCounterAttack() {}

engine::Routine BTutorialManager::DoCharacterSwap() { co_return; }

}  // namespace game
