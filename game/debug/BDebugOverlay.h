#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/core/GameEnums.h"

namespace game {

class BBaseOverlay;

// The developer panel's switches, consulted where they bend the game. The panel that sets them is
// not part of this build yet; they keep their defaults unless a test or a tool sets them.
class BDebugOverlay {
public:
    // Opens the panel: the in-game variant from the pause overlay, the settings variant from the
    // options. Not in this build yet: logs and returns null.
    static BBaseOverlay* LaunchDebug(bool _inGame);

    // Score and global progress per room, and the difficulty step, are multiplied by it.
    static inline std::uint32_t ScoreModifier = 1;
    // Rewarded-advert flows act as if the advert was watched.
    static inline bool SkipAds = false;
    // The next final defeat (not by the timer) offers the revive at once; cleared when used.
    static inline bool ForceReviveOnNextDeath = false;
    // The results show the free gift whatever its timer says; cleared when it is played.
    static inline bool ForceFreeGiftOnNextDeath = false;
    // The heroine takes no damage.
    static inline bool Invincible = false;

    // The kind the next enemy room gets; reading it clears it.
    static std::optional<EnemyType> TakeForcedEnemy() { return std::exchange(debugForceEnemy, std::nullopt); }
    // The kind the next station gets; reading it clears it.
    static std::optional<StationType> TakeForcedStation() { return std::exchange(debugForceStation, std::nullopt); }

    static inline std::optional<EnemyType> debugForceEnemy;
    static inline std::optional<StationType> debugForceStation;
};

}  // namespace game
