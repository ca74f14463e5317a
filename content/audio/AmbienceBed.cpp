#include "content/audio/AmbienceBed.h"

#include <cmath>
#include <vector>

#include "content/audio/LoopMix.h"
#include "content/audio/Synth.h"

namespace content {

using namespace synth;

std::shared_ptr<const engine::AudioClip> MakeIslandAmbienceLoop() {
    constexpr double Length = 8.0;
    std::vector<float> loop(SamplesFor(Length));
    const double samples = static_cast<double>(loop.size());
    engine::RandomStream random(73);
    std::vector<float> surf(loop.size()), wind(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) {
        surf[i] = Noise(random);
        wind[i] = Noise(random);
    }
    // Every modulation makes whole turns over the loop, so the end meets the start. The filters
    // are retuned every few milliseconds, which no ear can tell from every sample.
    constexpr std::size_t Retune = 32;
    StateVariableFilter surfFilter, windFilter;
    FilterLoop(surf, [&](float _in, std::size_t _i, bool) {
        const double x = static_cast<double>(_i) / samples;
        // Two waves per loop: the roar opens up as each one breaks.
        const double swell = 0.5 - 0.5 * std::cos(TwoPi * 2.0 * x);
        if (_i % Retune == 0) surfFilter.Set(250.0 + 900.0 * swell * swell, 0.6);
        return static_cast<float>(0.15 + 0.85 * swell * swell) * surfFilter.Process(_in).low;
    });
    FilterLoop(wind, [&](float _in, std::size_t _i, bool) {
        const double x = static_cast<double>(_i) / samples;
        const double gust = 0.5 + 0.3 * std::sin(TwoPi * x) + 0.2 * std::sin(TwoPi * 3.0 * x + 1.0);
        if (_i % Retune == 0) windFilter.Set(500.0 + 700.0 * gust, 3.0);
        return static_cast<float>(0.25 * gust) * windFilter.Process(_in).band;
    });
    for (std::size_t i = 0; i < loop.size(); ++i) loop[i] = surf[i] + wind[i];
    Normalize(loop, 0.5f);
    return ToClip("island-ambience", loop);
}

}  // namespace content
