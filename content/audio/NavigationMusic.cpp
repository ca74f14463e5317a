#include "content/audio/NavigationMusic.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/audio/LoopMix.h"
#include "content/audio/Synth.h"

namespace content {

namespace {

using namespace synth;

constexpr int Bars = 4;
constexpr int BeatsPerBar = 4;

struct Chord {
    int bass;
    std::array<int, 3> pad;
};

// What makes one loop differ from the other: tempo, harmony and how busy each voice is.
struct Groove {
    const char* name;
    double beat;
    std::array<Chord, Bars> chords;
    // Beats of the bar the bass plays on; every other hit an octave up when bouncing.
    std::vector<double> bassHits;
    bool bassBounces;
    double bassTau;
    // Beats between arpeggio notes, and whether it plays clipped stabs of the chord instead.
    double arpStep;
    bool stabs;
    double padCutoffHz;
    double hatStep;
    bool snare;
};

double BarSeconds(const Groove& _groove) { return _groove.beat * BeatsPerBar; }

void AddPad(std::vector<float>& _loop, const Groove& _groove) {
    constexpr std::array<double, 2> Detune{0.996, 1.004};
    const double bar = BarSeconds(_groove);
    const std::size_t held = SamplesFor(bar), released = SamplesFor(0.6), swell = SamplesFor(0.3);
    for (int b = 0; b < Bars; ++b) {
        std::array<double, 6> phase{}, step{};
        for (std::size_t v = 0; v < phase.size(); ++v) {
            step[v] = NoteHz(_groove.chords[b].pad[v / 2]) * Detune[v % 2] / SampleRate;
            phase[v] = 0.37 * static_cast<double>(v);
        }
        LoopMix mix(_loop, b * bar);
        for (std::size_t i = 0; i < held + released; ++i) {
            const double level = i < swell ? static_cast<double>(i) / static_cast<double>(swell)
                                 : i < held ? 1.0
                                            : 1.0 - static_cast<double>(i - held) / static_cast<double>(released);
            double saws = 0.0;
            for (std::size_t v = 0; v < phase.size(); ++v) {
                saws += 2.0 * (phase[v] - std::floor(phase[v])) - 1.0;
                phase[v] += step[v];
            }
            mix.Add(static_cast<float>(0.04 * level * saws));
        }
    }
    StateVariableFilter filter;
    filter.Set(_groove.padCutoffHz, 0.8);
    FilterLoop(_loop, [&](float _in, std::size_t, bool) { return filter.Process(_in).low; });
}

void AddBass(std::vector<float>& _loop, const Groove& _groove) {
    const std::size_t length = SamplesFor(_groove.bassTau * 3.0), attack = SamplesFor(0.004);
    const double decay = std::exp(-1.0 / (_groove.bassTau * SampleRate));
    for (int b = 0; b < Bars; ++b)
        for (std::size_t h = 0; h < _groove.bassHits.size(); ++h) {
            const int note = _groove.chords[b].bass + (_groove.bassBounces && h % 2 == 1 ? 12 : 0);
            const double step = NoteHz(note) / SampleRate;
            LoopMix mix(_loop, (b * BeatsPerBar + _groove.bassHits[h]) * _groove.beat);
            double envelope = 1.0, phase = 0.0;
            for (std::size_t i = 0; i < length; ++i) {
                const double level = i < attack ? static_cast<double>(i) / attack : (envelope *= decay);
                // A rounded square: the sine and its third harmonic.
                mix.Add(static_cast<float>(0.2 * level) * TailFade(i, length) * (Sine(phase) + 0.3f * Sine(3.0 * phase)));
                phase += step;
            }
        }
}

void AddLead(std::vector<float>& _loop, const Groove& _groove) {
    constexpr std::array<int, 8> Walk{0, 1, 2, 3, 2, 1, 3, 2};
    const int steps = static_cast<int>(std::lround(BeatsPerBar / _groove.arpStep));
    for (int b = 0; b < Bars; ++b) {
        const auto& pad = _groove.chords[b].pad;
        const std::array<int, 4> tones{pad[0] + 12, pad[1] + 12, pad[2] + 12, pad[0] + 24};
        for (int s = 0; s < steps; ++s) {
            const double at = (b * BeatsPerBar + s * _groove.arpStep) * _groove.beat;
            if (_groove.stabs) {
                // Off-beat chord stabs: all three notes, short and bright.
                if (s % 2 == 0) continue;
                for (int tone : pad) AddFmNote(_loop, {at, NoteHz(tone + 12), 1.0, 2.2, 0.05, 0.06f}, true);
                continue;
            }
            const float accent = s % 4 == 0 ? 1.0f : 0.65f;
            AddFmNote(_loop, {at, NoteHz(tones[Walk[s % Walk.size()]]), 3.0, 1.4, 0.12, 0.07f * accent}, true);
        }
    }
}

void AddDrums(std::vector<float>& _loop, const Groove& _groove) {
    engine::RandomStream random(47);
    const int beats = Bars * BeatsPerBar;
    const std::size_t kickLength = SamplesFor(0.35);
    const double kickDecay = std::exp(-1.0 / (0.09 * SampleRate)), sweepDecay = std::exp(-1.0 / (0.025 * SampleRate));
    for (int beat = 0; beat < beats; ++beat) {
        LoopMix mix(_loop, beat * _groove.beat);
        double phase = 0.0, level = 1.0, sweep = 1.0;
        for (std::size_t i = 0; i < kickLength; ++i) {
            mix.Add(static_cast<float>(0.4 * level) * TailFade(i, kickLength) * Sine(phase));
            phase += (48.0 + 80.0 * sweep) / SampleRate;
            level *= kickDecay;
            sweep *= sweepDecay;
        }
        if (_groove.snare && beat % 2 == 1) {
            StateVariableFilter body;
            body.Set(1800.0, 0.9);
            LoopMix hit(_loop, beat * _groove.beat);
            const std::size_t length = SamplesFor(0.2);
            for (std::size_t i = 0; i < length; ++i) {
                const double t = static_cast<double>(i) / SampleRate;
                hit.Add(0.22f * Strike(t, 0.001, 0.05) * body.Process(Noise(random)).band * TailFade(i, length));
            }
        }
    }
    const int hats = static_cast<int>(std::lround(beats / _groove.hatStep));
    const std::size_t hatLength = SamplesFor(0.06);
    for (int h = 0; h < hats; ++h) {
        StateVariableFilter hiss;
        hiss.Set(6000.0, 0.8);
        LoopMix mix(_loop, (h * _groove.hatStep + (_groove.hatStep >= 0.5 ? 0.5 : 0.0)) * _groove.beat);
        const float gain = h % 2 == 0 ? 0.06f : 0.035f;
        for (std::size_t i = 0; i < hatLength; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            mix.Add(gain * Strike(t, 0.0005, 0.015) * hiss.Process(Noise(random)).high);
        }
    }
}

std::shared_ptr<const engine::AudioClip> MakeLoop(const Groove& _groove) {
    std::vector<float> loop(SamplesFor(Bars * BarSeconds(_groove)));
    AddPad(loop, _groove);
    AddBass(loop, _groove);
    AddLead(loop, _groove);
    AddDrums(loop, _groove);
    Normalize(loop, 0.7f);
    return ToClip(_groove.name, loop);
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MakeNavigationMusicLoop() {
    return MakeLoop({"navigation-loop", 60.0 / 112.0,
                     {{{38, {57, 62, 65}}, {34, {58, 62, 65}}, {41, {57, 60, 65}}, {36, {55, 60, 64}}}},
                     {0.0, 0.75, 1.5, 2.5, 3.0, 3.5}, true, 0.14, 0.25, false, 1400.0, 1.0, false});
}

std::shared_ptr<const engine::AudioClip> MakeHurryUpMusicLoop() {
    return MakeLoop({"hurryup-loop", 60.0 / 150.0,
                     {{{40, {55, 59, 64}}, {36, {55, 60, 64}}, {45, {57, 60, 64}}, {47, {54, 59, 63}}}},
                     {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5}, false, 0.07, 0.5, true, 2200.0, 0.25, true});
}

}  // namespace content
