#include "content/audio/Stings.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/audio/Synth.h"

namespace content {

using namespace synth;

std::shared_ptr<const engine::AudioClip> MakeVictorySting() {
    std::vector<float> out(SamplesFor(1.8));
    // D5 F#5 A5, then D6 held over a D major chord.
    constexpr std::array<int, 3> Climb{74, 78, 81};
    for (std::size_t i = 0; i < Climb.size(); ++i)
        AddFmNote(out, {0.09 * static_cast<double>(i), NoteHz(Climb[i]), 2.0, 1.8, 0.16, 0.4f});
    for (int note : {62, 66, 69, 86}) AddFmNote(out, {0.3, NoteHz(note), note > 80 ? 3.0 : 1.0, 1.2, 0.45, 0.35f});
    return Finish("victory-sting", std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakeGameOverSting() {
    std::vector<float> out(SamplesFor(2.4));
    // G4 F4 Eb4 falling to a low C minor.
    constexpr std::array<int, 3> Fall{67, 65, 63};
    for (std::size_t i = 0; i < Fall.size(); ++i)
        AddFmNote(out, {0.28 * static_cast<double>(i), NoteHz(Fall[i]), 1.0, 2.5, 0.25, 0.4f});
    for (int note : {48, 55, 60, 63}) AddFmNote(out, {0.84, NoteHz(note), 1.0, 1.6, 0.6, 0.3f});
    // A low drone under it all, swelling in and dying with the chord.
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const float level = Strike(t, 0.5, 0.8);
        out[i] += 0.2f * level * (Sine(phase) + 0.4f * Sine(2.0 * phase));
        phase += NoteHz(36) / SampleRate;
    }
    return Finish("gameover-sting", std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakeTransitionSweep(bool _in) {
    constexpr double Length = 0.7;
    std::vector<float> out(SamplesFor(Length));
    engine::RandomStream random(_in ? 91 : 92);
    StateVariableFilter band;
    const double fromHz = _in ? 300.0 : 3000.0, toHz = _in ? 3000.0 : 300.0;
    double shimmer = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        band.Set(hz, 3.0);
        const double rise = _in ? x : 1.0 - x;
        const double shape = std::sin(3.14159265 * std::pow(x, _in ? 1.6 : 0.6));
        shimmer += hz * 2.0 / SampleRate;
        out[i] = static_cast<float>(shape) * (band.Process(Noise(random)).band + 0.12f * static_cast<float>(rise) * Sine(shimmer));
    }
    return Finish(_in ? "transition-in" : "transition-out", std::move(out), 0.7f);
}

}  // namespace content
