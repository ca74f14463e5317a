#pragma once


#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

// The hit-stop: heavy hits, perfect blocks, counters and the shield mod freeze the game (time
// scale 0) for a moment of real time to give the blow weight. One freeze at a time; requests made
// while one is pending or running are dropped. A paused game is never frozen or unfrozen by it.
// Lives on the persistent "GameManager" object.
class BGameplaySleep : public engine::Component {
public:
    // Freezes the game for _seconds of real time, starting _delay seconds of game time from now.
    // Ignored while another freeze is pending or running.
    static void Sleep(float _seconds, float _delay);

    // A freeze is pending or running.
    static bool IsSleeping() { return sleepRoutine.IsRunning(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    static BGameplaySleep* Instance();
    static engine::Routine Freeze(engine::Ref<BGameplaySleep> _self, float _seconds, float _delay);

    static inline engine::Ref<BGameplaySleep> instance;
    static inline engine::RoutineHandle sleepRoutine;

    // This instance set the time scale to 0 and has not given it back yet.
    bool holdsFreeze = false;
};

}  // namespace game
