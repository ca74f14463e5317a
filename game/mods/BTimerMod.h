#pragma once

#include "engine/routine/Routine.h"
#include "game/mods/BBaseMod.h"

namespace game {

// A battle-only mod that acts at a fixed interval while its battle lasts: every timeInterval
// seconds of game time it does its action, if the state is still Battle.
class BTimerMod : public BBaseMod {
public:
    // Seconds between two actions; -1 until the mod has read its level.
    float TimeInterval() const { return timeInterval; }

protected:
    void setTimeInterval(float _seconds) { timeInterval = _seconds; }

    void onStartBattle() override;
    void onEndBattle() override;

private:
    engine::Routine loop();

    float timeInterval = -1.0f;
    engine::RoutineHandle loopRoutine;
};

}  // namespace game
