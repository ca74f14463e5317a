#pragma once

#include <cstdint>
#include <optional>

#include "engine/time/Clock.h"

namespace game {

// The idle-earnings mod pays gold for the time the app was away. When the app went to the
// background and the gold earned so far are kept with the progress record, so they survive the
// app being closed.
class BIdleEarnMod {
public:
    // When the app was last paused or the mod went away (UTC); none when there is nothing to pay.
    static inline std::optional<engine::Clock::TimePoint> AppPauseTime;
    // Gold earned while away and not yet collected.
    static inline std::int32_t GearCache = 0;
    // The banner waits while the heroine is being brought in.
    static inline bool WaitForBringIn = false;
};

}  // namespace game
