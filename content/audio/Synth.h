#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

// Small building blocks for the sounds made at start-up: oscillators, envelopes, filters and
// noise, all on mono float buffers at one sample rate.
namespace content::synth {

constexpr int SampleRate = 22050;
constexpr double TwoPi = 6.283185307179586;

// Frequency of a MIDI note (69 = A4 = 440 Hz).
double NoteHz(int _midiNote);
std::size_t SamplesFor(double _seconds);

namespace detail {
constexpr int SineSteps = 4096;
// One period of a sine and its first sample again, so interpolation never reads past the end.
const std::array<float, SineSteps + 1>& SineTable();
}  // namespace detail

// sin(2π·_turns) from a table. The start-up synthesis calls it millions of times, so it stays
// inline and avoids floor (a library call on the baseline x86-64 target).
inline float Sine(double _turns) {
    auto whole = static_cast<long long>(_turns);
    if (_turns < static_cast<double>(whole)) --whole;
    const double position = (_turns - static_cast<double>(whole)) * detail::SineSteps;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    const auto& table = detail::SineTable();
    const float a = table[static_cast<std::size_t>(index)], b = table[static_cast<std::size_t>(index) + 1];
    return a + (b - a) * fraction;
}

// Attack-then-exponential-decay envelope: rises linearly over _attack, then falls by 1/e every _tau.
float Strike(double _t, double _attack, double _tau);
// 1, falling linearly to 0 over the last 15 ms of a sound _length samples long, so a tone cut
// off before it has died away does not click.
inline float TailFade(std::size_t _i, std::size_t _length) {
    constexpr std::size_t Tail = SampleRate * 15 / 1000;
    if (_i >= _length) return 0.0f;
    const std::size_t left = _length - _i;
    return left >= Tail ? 1.0f : static_cast<float>(left) / static_cast<float>(Tail);
}
// Uniform noise in [-1, 1] from the stream (fixed seeds keep every sound the same on every run).
float Noise(engine::RandomStream& _random);

// Chamberlin state-variable filter: low, band and high pass of one input at once.
class StateVariableFilter {
public:
    struct Output {
        float low, band, high;
    };
    // _q above 0.5 is resonant; the cutoff is kept below a sixth of the sample rate, where the filter is stable.
    void Set(double _cutoffHz, double _q);
    Output Process(float _in) {
        low += f * band;
        const float high = _in - low - damping * band;
        band += f * high;
        return {low, band, high};
    }

private:
    float f = 0.1f, damping = 1.0f, low = 0.0f, band = 0.0f;
};

// A bell-like FM tone: a sine carrier whose phase a sine modulator at ratio times its frequency
// bends by up to index radians, the bend dying away faster than the tone (which falls by 1/e
// every tau seconds).
struct FmNote {
    double startSecond = 0.0;
    double hz = 440.0;
    double ratio = 2.0;
    double index = 2.0;
    double tau = 0.3;
    float gain = 0.3f;
};
// Adds the note into _out from its start. With _wrap, what runs past the end continues at the
// start, so a loop stays seamless.
void AddFmNote(std::vector<float>& _out, const FmNote& _note, bool _wrap = false);

// Scales the buffer so its loudest sample is _peak.
void Normalize(std::vector<float>& _samples, float _peak);
// Short linear fades at both ends so a one-shot never starts or stops with a click.
void SoftenEdges(std::vector<float>& _samples, double _seconds = 0.003);
std::shared_ptr<const engine::AudioClip> ToClip(std::string _name, const std::vector<float>& _samples);
// A one-shot made ready to play: normalised to _peak, edges softened, wrapped as a clip.
std::shared_ptr<const engine::AudioClip> Finish(std::string _name, std::vector<float> _samples, float _peak);

}  // namespace content::synth
