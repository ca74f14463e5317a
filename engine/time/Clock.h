#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The one place that reads the wall clock (UTC). Tests set a fake time and move it by hand.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // A fake time, set until cleared with nullopt; AdvanceFake moves it (nothing while none is set).
    static void SetFake(std::optional<TimePoint> _now);
    static bool IsFake() { return fake.has_value(); }
    static void AdvanceFake(std::chrono::system_clock::duration _by);

private:
    static inline std::optional<TimePoint> fake;
};

}  // namespace engine
