#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double _realDelta) {
    const double real = std::max(0.0, _realDelta);
    state.unscaledDeltaTime = static_cast<float>(std::min(real, static_cast<double>(MaximumDeltaTime)));
    state.deltaTime = state.unscaledDeltaTime * state.timeScale;
    state.gameTime += state.deltaTime;
    state.unscaledTime += state.unscaledDeltaTime;
    state.realtime += real;
    ++state.frame;
}

void Time::Reset() { state = TimeState{}; }

}  // namespace engine
