#include "content/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::synth {

const std::array<float, detail::SineSteps + 1>& detail::SineTable() {
    static const std::array<float, SineSteps + 1> table = [] {
        std::array<float, SineSteps + 1> t{};
        for (int i = 0; i <= SineSteps; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(TwoPi * i / SineSteps));
        return t;
    }();
    return table;
}

double NoteHz(int _midiNote) { return 440.0 * std::pow(2.0, (_midiNote - 69) / 12.0); }

std::size_t SamplesFor(double _seconds) { return static_cast<std::size_t>(std::lround(_seconds * SampleRate)); }

float Strike(double _t, double _attack, double _tau) {
    if (_t < 0.0) return 0.0f;
    if (_t < _attack) return static_cast<float>(_t / _attack);
    return static_cast<float>(std::exp(-(_t - _attack) / _tau));
}

float Noise(engine::RandomStream& _random) { return _random.Value() * 2.0f - 1.0f; }

void StateVariableFilter::Set(double _cutoffHz, double _q) {
    const double cutoff = std::clamp(_cutoffHz, 10.0, SampleRate / 6.0);
    f = static_cast<float>(2.0 * std::sin(TwoPi * 0.5 * cutoff / SampleRate));
    damping = static_cast<float>(1.0 / std::max(0.5, _q));
}

void AddFmNote(std::vector<float>& _out, const FmNote& _note, bool _wrap) {
    if (_out.empty()) return;
    std::size_t at = SamplesFor(_note.startSecond);
    if (at >= _out.size() && !_wrap) return;
    at %= _out.size();
    // Ring until the tone is 30 dB down. Decays run as recurrences; once the bend has died away
    // the tone is a plain sine, turned on by a rotation instead of table look-ups.
    const std::size_t length = SamplesFor(0.002 + _note.tau * 3.5);
    const std::size_t attack = std::max<std::size_t>(1, SamplesFor(0.002));
    const double step = _note.hz / SampleRate;
    const double toneDecay = std::exp(-1.0 / (_note.tau * SampleRate));
    const double bendDecay = std::exp(-1.0 / (_note.tau * 0.4 * SampleRate));
    double envelope = _note.gain, bend = _note.index / TwoPi, carrier = 0.0, modulator = 0.0;
    std::size_t i = 0;
    auto next = [&] {
        if (++at == _out.size()) {
            at = 0;
            return _wrap;
        }
        return true;
    };
    for (; i < length && bend > 2e-3; ++i) {
        const double rise = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : 1.0;
        _out[at] += static_cast<float>(rise * envelope) * TailFade(i, length) * Sine(carrier + bend * Sine(modulator));
        if (i >= attack) envelope *= toneDecay;
        bend *= bendDecay;
        carrier += step;
        modulator += step * _note.ratio;
        if (carrier >= 1.0) carrier -= 1.0;
        if (modulator >= 1.0) modulator -= 1.0;
        if (!next()) return;
    }
    const double turnCos = std::cos(TwoPi * step), turnSin = std::sin(TwoPi * step);
    double sine = Sine(carrier), cosine = Sine(carrier + 0.25);
    for (; i < length; ++i) {
        _out[at] += static_cast<float>(envelope * sine) * TailFade(i, length);
        envelope *= toneDecay;
        const double turned = sine * turnCos + cosine * turnSin;
        cosine = cosine * turnCos - sine * turnSin;
        sine = turned;
        if (!next()) return;
    }
}

void Normalize(std::vector<float>& _samples, float _peak) {
    float loudest = 0.0f;
    for (float s : _samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    const float scale = _peak / loudest;
    for (float& s : _samples) s *= scale;
}

void SoftenEdges(std::vector<float>& _samples, double _seconds) {
    const std::size_t fade = std::min(SamplesFor(_seconds), _samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        _samples[i] *= g;
        _samples[_samples.size() - 1 - i] *= g;
    }
}

std::shared_ptr<const engine::AudioClip> ToClip(std::string _name, const std::vector<float>& _samples) {
    return engine::AudioClip::FromFloats(std::move(_name), _samples, SampleRate, 1);
}

std::shared_ptr<const engine::AudioClip> Finish(std::string _name, std::vector<float> _samples, float _peak) {
    Normalize(_samples, _peak);
    SoftenEdges(_samples);
    return ToClip(std::move(_name), _samples);
}

}  // namespace content::synth
