#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "game/core/RandomRangedValue.h"

namespace game {

// Which of the two island looks the current visit uses, and after how much map progress the next
// island switches to the other one. Not saved: every app start begins in the interior.
class EnvironmentManager {
public:
    enum class EnvironmentType { Interior = 0, Exterior = 1 };

    static inline EnvironmentType CurrentEnvironment = EnvironmentType::Interior;
    // Both ends inclusive.
    static constexpr RandomRangedValue switchRange{15, 20};

    // Rooms of progress after which the island changes; drawn on first use and by every Reset.
    static int RoomsTillSwitch();
    // Draws a new switch threshold from switchRange.
    static void Reset();
    // The current environment while _progress is below the threshold, the other one from it on.
    static EnvironmentType GetEnvironmentBasedOnProgress(std::uint32_t _progress);
    // Picks the island for _progress, draws a new threshold, runs _onReset, then switches.
    static void SetEnvironmentBasedOnProgress(std::uint32_t _progress, const std::function<void()>& _onReset);

    static EnvironmentType Other(EnvironmentType _environment);
    // "Interior" or "Exterior".
    static std::string_view Name(EnvironmentType _environment);

    // Forgets the threshold and goes back to the interior, as at app start (tests).
    static void ResetForNewApp();

private:
    static inline std::optional<int> roomsTillSwitch;
};

}  // namespace game
