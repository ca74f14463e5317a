#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

// The tutorial: the scripted first play and the later one-time lessons. The lesson flags are
// statics so that they outlive the gameplay scene, and the progress record saves and restores
// every one of them; a new game starts in the scripted first play with no lesson shown. The
// lessons run only where a gameplay scene holds a manager (Instance); a scene without one plays
// with no lessons, so nothing waits for a lesson that never comes.
class BTutorialManager : public engine::Component {
public:
    // The scripted first-play sequence has not reached its hand-over yet.
    static inline bool InTutorial = true;
    static inline bool ShownCharacterSwap = false;
    static inline bool ShownTimer = false;
    static inline bool ShownStun = false;
    static inline bool ShownChargeAttackTutorial = false;
    static inline bool ShownCounterAttackTutorial = false;
    // Battles fought since the game began.
    static inline std::int32_t BattlesSinceStarted = 0;
    // Room entries outside the tutorial before the first heart shard is offered.
    static inline std::int32_t RoomsTillFirstHeartShard = 2;

    // What the running lesson asks of the battle. Not saved; all clear while no lesson runs.
    static inline bool PauseStaminaFill = false;
    static inline bool ForceKeepBlockButtonHeldDown = false;
    static inline bool ForcePerfectBlock = false;
    static inline bool InBlockTutorial = false;
    static inline bool InCounterAttackTutorial = false;
    static inline bool InStunTutorial = false;
    static inline bool InChargeAttackTutorial = false;
    static inline bool ChargeTutorialInputOverride = false;
    static inline bool ForceDisableAttack = false;
    static inline bool ForceDisableBlock = false;
    static inline bool AllowedToPause = true;
    // The heroine-swap lesson is on: the HUD portrait stays usable while the party's input is frozen.
    static inline bool InCharacterSwapTutorial = false;
    // Some battle input was pressed (the lessons wait for it).
    static inline bool InputPressed = false;

    // Clears every control flag a lesson may have set (the battle then plays with no lesson).
    static void ClearLessonControls();

    // The live manager of the gameplay scene, or null.
    static BTutorialManager* Instance() { return instance.Get(); }
    // The scripted first play is running in this scene.
    static bool IsRunning() { return InTutorial && Instance() != nullptr; }

    // The run timer slid in for the first time in a visit and its lesson has not been shown.
    static void ShowTimerTutorial();
    // The heroine can counter-attack after a perfect block and that lesson has not been shown.
    static void PaueForCounterAttack();
    // The heroine-swap lesson; the navigation party waits for it to end. Ends at once without a
    // manager.
    static engine::Routine DoCharacterSwap();

    // Rooms still to walk under the swipe hand.
    int RoomsForHand() const { return roomsForHand; }
    // The scripted play still walks the player under the swipe hand.
    bool ShouldShowSwipeHand() const { return InTutorial && roomsForHand > 0; }

    // While no tutorial runs in the scene its lessons are absent, and these two rules read the
    // lesson flags as the game without a tutorial reads them.
    // The timer lesson no longer holds time pickups back: it has been shown, or there is no
    // tutorial to show it.
    static bool TimerLessonDone() { return ShownTimer || !Instance(); }
    // A well-timed block may count as perfect: the scripted first play is over, or no tutorial
    // runs it.
    static bool PerfectBlockAllowed() { return !IsRunning(); }

    // Battles won since the loot reminder was armed; -1 once the player has looted.
    int RoomsSinceLooted = 3;
    // A lesson refuses room moves.
    bool BlockMovement = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int roomsForHand = 2;

    static inline engine::Ref<BTutorialManager> instance;
};

}  // namespace game
