#pragma once

#include "engine/routine/Routine.h"
#include "game/mods/BBaseFriendlyMonster.h"

namespace game {

// A friendly monster with a job: every timeInterval seconds of a battle it does it once.
class BTimeBasedFrienlyMonster : public BBaseFriendlyMonster {
public:
    // Seconds between two actions (scene wiring).
    float timeInterval = 3.0f;
    // Played when the job lands: the blow, the heal, the toss (scene wiring; may be empty).
    BAudioManager::Clip actionSound;
    static constexpr float ActionVolume = 0.5f;

protected:
    void onStartBattle() override;
    void onEndBattle() override;
    void playActionSound() const { playSound(actionSound, ActionVolume); }

private:
    engine::Routine loop();

    engine::RoutineHandle loopRoutine;
};

}  // namespace game
