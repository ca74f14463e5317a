#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The tutorial's lesson flags. They are statics so that they outlive the gameplay scene, and the
// progress record saves and restores every one of them; a new game starts in the scripted first
// play with no lesson shown.
class BTutorialManager {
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
    // Some battle input was pressed (the lessons wait for it).
    static inline bool InputPressed = false;
    // Asks the tutorial to stop the battle for its counter-attack lesson. Nothing until it is built.
    static inline std::function<void()> PaueForCounterAttack = [] {};

    // A tutorial runs in the gameplay scene to show its lessons. Nothing sets it until the lessons
    // are built; while it is clear the lessons are absent, and the two rules below read the lesson
    // flags as the game without a tutorial reads them.
    static inline bool Present = false;
    // The timer lesson no longer holds time pickups back: it has been shown, or there is no
    // tutorial to show it.
    static bool TimerLessonDone() { return ShownTimer || !Present; }
    // A well-timed block may count as perfect: the scripted first play is over, or no tutorial
    // runs it.
    static bool PerfectBlockAllowed() { return !InTutorial || !Present; }
};

}  // namespace game
