#include "content/audio/UiSounds.h"

#include <cmath>
#include <vector>

#include "content/audio/Synth.h"

namespace content {

namespace {

using namespace synth;

// A tick: a short downward chirp with a breath of filtered noise on its front edge.
std::vector<float> Tick(double _fromHz, double _toHz, double _tau, std::uint64_t _seed) {
    std::vector<float> out(SamplesFor(0.06));
    engine::RandomStream random(_seed);
    StateVariableFilter air;
    air.Set(3500.0, 1.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double hz = _toHz + (_fromHz - _toHz) * std::exp(-t / 0.01);
        phase += TwoPi * hz / SampleRate;
        const float body = Strike(t, 0.0008, _tau) * static_cast<float>(std::sin(phase));
        const float breath = air.Process(Noise(random)).band * Strike(t, 0.0005, 0.003);
        out[i] = body + 0.5f * breath;
    }
    return out;
}

std::vector<float> TwoNotes(int _first, int _second, float _gain) {
    std::vector<float> out(SamplesFor(0.45));
    AddFmNote(out, {0.0, NoteHz(_first), 2.0, 1.2, 0.07, _gain});
    AddFmNote(out, {0.075, NoteHz(_second), 2.0, 1.2, 0.09, _gain});
    return out;
}


}  // namespace

std::shared_ptr<const engine::AudioClip> MakeButtonPress() { return Finish("button-press", Tick(2100.0, 1500.0, 0.008, 11), 0.6f); }

std::shared_ptr<const engine::AudioClip> MakeButtonRelease() {
    return Finish("button-release", Tick(1500.0, 1150.0, 0.006, 12), 0.4f);
}

// E6 then B6, a rising fifth.
std::shared_ptr<const engine::AudioClip> MakeButtonConfirm() { return Finish("button-confirm", TwoNotes(88, 95, 0.5f), 0.6f); }

// B5 then E5, a falling fifth.
std::shared_ptr<const engine::AudioClip> MakeButtonBack() { return Finish("button-back", TwoNotes(83, 76, 0.5f), 0.5f); }

// C6, E6 and G6 in quick succession, then C7 held a little longer.
std::shared_ptr<const engine::AudioClip> MakeButtonBig() {
    std::vector<float> out(SamplesFor(0.7));
    AddFmNote(out, {0.0, NoteHz(84), 2.0, 1.6, 0.10, 0.45f});
    AddFmNote(out, {0.05, NoteHz(88), 2.0, 1.6, 0.10, 0.45f});
    AddFmNote(out, {0.10, NoteHz(91), 2.0, 1.6, 0.12, 0.45f});
    AddFmNote(out, {0.16, NoteHz(96), 2.0, 1.3, 0.20, 0.5f});
    return Finish("button-big", std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakeMenuWhoosh(bool _in) {
    constexpr double Length = 0.5;
    std::vector<float> out(SamplesFor(Length));
    engine::RandomStream random(_in ? 21 : 22);
    StateVariableFilter band;
    const double fromHz = _in ? 350.0 : 2600.0, toHz = _in ? 2600.0 : 350.0;
    // Where the rush is loudest: late for a menu arriving, early for one leaving.
    const double peakAt = _in ? 0.7 : 0.3;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        band.Set(fromHz * std::pow(toHz / fromHz, x), 2.5);
        const double shape = x < peakAt ? x / peakAt : (1.0 - x) / (1.0 - peakAt);
        out[i] = static_cast<float>(shape * shape) * band.Process(Noise(random)).band;
    }
    return Finish(_in ? "menu-whoosh-in" : "menu-whoosh-out", std::move(out), 0.7f);
}

}  // namespace content
