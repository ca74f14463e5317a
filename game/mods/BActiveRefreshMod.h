#pragma once

#include "engine/routine/Routine.h"
#include "game/mods/BBaseMod.h"

namespace game {

// A well-timed tap after a combo gives back the stamina it spent: when a combo ends, the tap HUD
// opens a short window with a success arc in its second half; a tap inside the arc refills a
// share of the combo's stamina, a tap outside it, or none, ends the window empty-handed.
class BActiveRefreshMod : public BBaseMod {
public:
    ModType Type() const override { return ModType::ActiveRefresh; }

    // A combo ended having spent _stamina: opens the tap window unless one is open. Nothing
    // without a tap HUD in the scene.
    void StartTapWindow(float _stamina);

    bool IsWindowOpen() const { return checkRoutine.IsRunning(); }
    // Stamina the open window's tap would give back; 0 while none is open.
    float StaminaToGain() const { return staminaToGain; }
    // Where the success arc of the open window lies, in seconds from its start.
    float SuccessStart() const { return successStart; }
    float SuccessEnd() const { return successEnd; }

protected:
    void OnDestroy() override;

private:
    engine::Routine tapWindow();
    void onButtonClick();
    void closeWindow();

    bool buttonClicked = false;
    // The tap came while the success arc was showing.
    bool clickedInWindow = false;
    bool inSuccess = false;
    float staminaToGain = 0.0f;
    float successStart = 0.0f;
    float successEnd = 0.0f;
    engine::RoutineHandle checkRoutine;
};

}  // namespace game
