#pragma once

#include <cstdint>

#include "engine/serialization/NrbfPrimitive.h"

namespace game {

// The idle-earnings mod pays gold for the time the app was away. When the app went to the
// background and the gold earned so far are kept with the progress record, so they survive the
// app being closed.
class BIdleEarnMod {
public:
    // When the app was last paused or the mod went away, as the save keeps it (the game stamps UTC
    // ticks; a loaded date-time keeps the kind it was stored with); the zero date-time (ticks 0)
    // when there is nothing to pay.
    static inline engine::nrbf::DateTime AppPauseTime;
    // Gold earned while away and not yet collected.
    static inline std::int32_t GearCache = 0;
    // The banner waits while the heroine is being brought in.
    static inline bool WaitForBringIn = false;
};

}  // namespace game
