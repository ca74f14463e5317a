/*
 * Repeats doAction() during a battle, the first time one full interval after the start.
 */
#include "game/mods/BTimerMod.h"

#include "engine/core/Assert.h"

namespace game {

void BTimerMod::onStartBattle() {
    BBaseMod::onStartBattle();
    // The initial interval of -1 fails here, so setTimeInterval() must have run before the battle
    // starts.
    SK_ASSERT(timeInterval > 0.0f, "a timed mod needs its interval before its battle starts");
    StopRoutine(loopRoutine);
    loopRoutine = StartRoutine(loop());
}

void BTimerMod::onEndBattle() {
    StopRoutine(loopRoutine);
    BBaseMod::onEndBattle();
}

engine::Routine BTimerMod::loop() {
    for (;;) {
        co_await engine::WaitSeconds(timeInterval);
        if (BattleManager::InBattle()) doAction();
    }
}

}  // namespace game
