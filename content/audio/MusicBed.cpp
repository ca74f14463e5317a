#include "content/audio/MusicBed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/audio/LoopMix.h"
#include "content/audio/Synth.h"

namespace content {

namespace {

using namespace synth;

constexpr double Beat = 0.6;
constexpr int BeatsPerBar = 4;
constexpr int Bars = 4;
constexpr double Bar = Beat * BeatsPerBar;

struct Chord {
    int bass;
    std::array<int, 3> pad;
};
// Am, F, C, G, voiced close together so the pad moves little from bar to bar.
constexpr std::array<Chord, Bars> Progression{{{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}}};

// Two slightly detuned saws per chord note, swelling in over half a second and fading out over
// the next bar's start. The six saws of a bar share one envelope.
void AddPad(std::vector<float>& _pad) {
    constexpr double Release = 0.8;
    constexpr std::array<double, 2> Detune{0.997, 1.003};
    const std::size_t held = SamplesFor(Bar), released = SamplesFor(Release), swell = SamplesFor(0.5);
    for (int bar = 0; bar < Bars; ++bar) {
        std::array<double, 6> phase{}, step{};
        for (std::size_t v = 0; v < phase.size(); ++v) {
            step[v] = NoteHz(Progression[bar].pad[v / 2]) * Detune[v % 2] / SampleRate;
            phase[v] = 0.5 * static_cast<double>(v % 2);
        }
        synth::LoopMix cursor(_pad, bar * Bar);
        for (std::size_t i = 0; i < held + released; ++i) {
            const double level = i < swell ? static_cast<double>(i) / static_cast<double>(swell)
                                 : i < held ? 1.0
                                            : 1.0 - static_cast<double>(i - held) / static_cast<double>(released);
            double saws = 0.0;
            for (std::size_t v = 0; v < phase.size(); ++v) {
                saws += 2.0 * phase[v] - 1.0;
                phase[v] += step[v];
                if (phase[v] >= 1.0) phase[v] -= 1.0;
            }
            cursor.Add(static_cast<float>(0.05 * level * saws));
        }
    }
}

// Low-passes the loop after warming the filter up on its last tenth of a second, so the filter
// enters the first sample as it leaves the last one (it forgets older input within milliseconds).
void LowPassLoop(std::vector<float>& _loop, double _cutoffHz) {
    StateVariableFilter filter;
    filter.Set(_cutoffHz, 0.7);
    const std::size_t warmUp = std::min(_loop.size(), SamplesFor(0.1));
    for (std::size_t i = _loop.size() - warmUp; i < _loop.size(); ++i) filter.Process(_loop[i]);
    for (float& s : _loop) s = filter.Process(s).low;
}

// A round bass on the one, the "and" of two, the three and the "and" of four.
void AddBass(std::vector<float>& _loop) {
    constexpr std::array<double, 4> Hits{0.0, 1.5, 2.0, 3.5};
    const std::size_t length = SamplesFor(0.7), attack = SamplesFor(0.006);
    const double decay = std::exp(-1.0 / (0.22 * SampleRate));
    for (int bar = 0; bar < Bars; ++bar)
        for (double hit : Hits) {
            const double step = NoteHz(Progression[bar].bass + (hit == 3.5 ? 12 : 0)) / SampleRate;
            synth::LoopMix cursor(_loop, bar * Bar + hit * Beat);
            double envelope = 1.0, phase = 0.0;
            for (std::size_t i = 0; i < length; ++i) {
                const double level = i < attack ? static_cast<double>(i) / attack : (envelope *= decay);
                cursor.Add(static_cast<float>(0.22 * level) * TailFade(i, length) * (Sine(phase) + 0.25f * Sine(2.0 * phase)));
                phase += step;
                if (phase >= 1.0) phase -= 1.0;
            }
        }
}

// Bell notes on every eighth, walking up and down the chord an octave above the pad, with two
// echoes three eighths apart.
void AddArpeggio(std::vector<float>& _loop) {
    constexpr std::array<int, 8> Walk{0, 1, 2, 3, 2, 1, 2, 3};
    std::vector<float> arp(_loop.size());
    for (int bar = 0; bar < Bars; ++bar) {
        const auto& pad = Progression[bar].pad;
        const std::array<int, 4> tones{pad[0] + 12, pad[1] + 12, pad[2] + 12, pad[0] + 24};
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float accent = eighth % 2 == 0 ? 1.0f : 0.7f;
            AddFmNote(arp, {bar * Bar + eighth * Beat * 0.5, NoteHz(tones[Walk[eighth]]), 2.0, 1.1, 0.18, 0.09f * accent}, true);
        }
    }
    const double echo = Beat * 1.5;
    synth::LoopMix dry(_loop, 0.0), first(_loop, echo), second(_loop, 2.0 * echo);
    for (float s : arp) {
        dry.Add(s);
        first.Add(0.35f * s);
        second.Add(0.12f * s);
    }
}

// A soft kick on one and three (a sine falling from 110 to 45 Hz) and a quiet hat on the off-beats.
void AddDrums(std::vector<float>& _loop) {
    engine::RandomStream random(31);
    const std::size_t kickLength = SamplesFor(0.45), hatLength = SamplesFor(0.12);
    const double kickDecay = std::exp(-1.0 / (0.11 * SampleRate)), sweepDecay = std::exp(-1.0 / (0.03 * SampleRate));
    const double hatDecay = std::exp(-1.0 / (0.025 * SampleRate));
    for (int beat = 0; beat < Bars * BeatsPerBar; ++beat) {
        if (beat % 2 == 0) {
            synth::LoopMix cursor(_loop, beat * Beat);
            double phase = 0.0, level = 1.0, sweep = 1.0;
            for (std::size_t i = 0; i < kickLength; ++i) {
                cursor.Add(static_cast<float>(0.35 * level) * TailFade(i, kickLength) * Sine(phase));
                phase += (45.0 + 65.0 * sweep) / SampleRate;
                level *= kickDecay;
                sweep *= sweepDecay;
            }
        }
        StateVariableFilter hiss;
        hiss.Set(5000.0, 0.8);
        synth::LoopMix cursor(_loop, (beat + 0.5) * Beat);
        double level = 0.05;
        for (std::size_t i = 0; i < hatLength; ++i) {
            cursor.Add(static_cast<float>(level) * hiss.Process(Noise(random)).high);
            level *= hatDecay;
        }
    }
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MakeMenuMusicLoop() {
    std::vector<float> loop(SamplesFor(Bars * Bar));
    AddPad(loop);
    LowPassLoop(loop, 1100.0);
    AddBass(loop);
    AddArpeggio(loop);
    AddDrums(loop);
    Normalize(loop, 0.7f);
    return ToClip("menu-loop", loop);
}

}  // namespace content
