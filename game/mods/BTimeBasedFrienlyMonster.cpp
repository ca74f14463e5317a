/*
 * Drives doAction() from a loop that starts with the battle and stops at its end; the first action
 * comes one full interval in.
 */
#include "game/mods/BTimeBasedFrienlyMonster.h"

#include "engine/core/Assert.h"
#include "game/core/BattleManager.h"

namespace game {

void BTimeBasedFrienlyMonster::onStartBattle() {
    BBaseFriendlyMonster::onStartBattle();
    SK_ASSERT(timeInterval > 0.0f, "a friendly monster's interval must be above 0");
    // A loop still running from an earlier start would double the actions.
    StopRoutine(loopRoutine);
    loopRoutine = StartRoutine(loop());
}

void BTimeBasedFrienlyMonster::onEndBattle() {
    StopRoutine(loopRoutine);
    BBaseFriendlyMonster::onEndBattle();
}

engine::Routine BTimeBasedFrienlyMonster::loop() {
    for (;;) {
        co_await engine::WaitSeconds(timeInterval);
        if (BattleManager::InBattle()) doAction();
    }
}

}  // namespace game
