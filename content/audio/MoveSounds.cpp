#include "content/audio/MoveSounds.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/audio/Synth.h"

namespace content {

using namespace synth;

std::shared_ptr<const engine::AudioClip> MakeVoltcragFootstep(int _variation) {
    constexpr std::array<const char*, 3> Names{"voltcrag-step-1", "voltcrag-step-2", "voltcrag-step-3"};
    constexpr std::array<double, 3> ThudHz{62.0, 55.0, 70.0};
    constexpr std::array<double, 3> GritHz{900.0, 1300.0, 700.0};
    const std::size_t v = static_cast<std::size_t>(_variation) % Names.size();
    std::vector<float> out(SamplesFor(0.32));
    engine::RandomStream random(100 + v);
    StateVariableFilter grit;
    grit.Set(GritHz[v], 1.5);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The thud drops in pitch as it dies, like a weight settling.
        phase += ThudHz[v] * (1.0 + 1.5 * std::exp(-t / 0.02)) / SampleRate;
        const float thud = Strike(t, 0.002, 0.07) * Sine(phase);
        const float crunch = Strike(t, 0.001, 0.03) * grit.Process(Noise(random)).band;
        out[i] = thud + 0.6f * crunch;
    }
    return Finish(Names[v], std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakeZipstreakMove() {
    std::vector<float> out(SamplesFor(0.22));
    engine::RandomStream random(120);
    StateVariableFilter air;
    air.Set(4000.0, 2.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        phase += (500.0 + 9000.0 * t) / SampleRate;
        // A saw buzz chopped into sparks by a fast on-off gate.
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        const float gate = Sine(t * 60.0) > -0.2f ? 1.0f : 0.2f;
        out[i] = Strike(t, 0.004, 0.06) * (0.5f * gate * static_cast<float>(saw) + 0.5f * air.Process(Noise(random)).band);
    }
    return Finish("zipstreak-move", std::move(out), 0.7f);
}

std::shared_ptr<const engine::AudioClip> MakeCinderjackMove() {
    constexpr double Length = 0.5;
    std::vector<float> out(SamplesFor(Length));
    engine::RandomStream random(130);
    StateVariableFilter roar;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        roar.Set(300.0 + 1500.0 * std::sin(3.14159265 * x), 0.9);
        const double swell = std::sin(3.14159265 * std::sqrt(x));
        out[i] = static_cast<float>(swell) * roar.Process(Noise(random)).low;
    }
    // Crackles: single-sample clicks rounded by a short decay, at random moments.
    for (int c = 0; c < 9; ++c) {
        const std::size_t at = static_cast<std::size_t>(random.Value() * static_cast<float>(out.size() - SamplesFor(0.01)));
        const float sign = random.Value() < 0.5f ? -1.0f : 1.0f;
        for (std::size_t i = 0; i < SamplesFor(0.006); ++i)
            out[at + i] += sign * 0.6f * Strike(static_cast<double>(i) / SampleRate, 0.0002, 0.0012);
    }
    return Finish("cinderjack-move", std::move(out), 0.7f);
}

}  // namespace content
