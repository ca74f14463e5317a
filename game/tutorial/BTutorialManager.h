#pragma once

#include <cstdint>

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
};

}  // namespace game
