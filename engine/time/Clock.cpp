#include "engine/time/Clock.h"

namespace engine {

Clock::TimePoint Clock::UtcNow() { return fake ? *fake : std::chrono::system_clock::now(); }

void Clock::SetFake(std::optional<TimePoint> _now) { fake = _now; }

void Clock::AdvanceFake(std::chrono::system_clock::duration _by) {
    if (fake) *fake += _by;
}

}  // namespace engine
