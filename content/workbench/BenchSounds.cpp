/*
 * Synthesizes the five bench sounds in code and registers them under the names from the header.
 * Each maker fills a buffer of floats, sample by sample or note by note, and turns it into a clip.
 * RegisterBenchSounds has to run before a template or screen looks one of these clips up.
 */
#include "content/workbench/BenchSounds.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/audio/Synth.h"
#include "engine/audio/AudioClips.h"

namespace content::benchsounds {

using namespace synth;

namespace {

std::shared_ptr<const engine::AudioClip> MakeHum() {
    // Whole cycles of every partial in one second, so the end meets the start.
    std::vector<float> out(SamplesFor(1.0));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The last term lets the base tone flutter at 3 Hz; 3 is a whole number too, so it also
        // closes at the loop point.
        out[i] = 0.6f * Sine(110.0 * t) + 0.3f * Sine(220.0 * t) + 0.12f * Sine(330.0 * t) +
                 0.08f * Sine(110.0 * t) * Sine(3.0 * t);
    }
    Normalize(out, 0.5f);
    return ToClip("bench-hum", out);
}

std::shared_ptr<const engine::AudioClip> MakeScrap() {
    std::vector<float> out(SamplesFor(0.6));
    engine::RandomStream random(61);
    StateVariableFilter grit;
    grit.Set(2400.0, 0.8);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The pitch falls from 420 Hz to 276 Hz over the 0.6 seconds. Summing the phase per sample
        // keeps the wave continuous while the pitch moves.
        phase += (420.0 - 240.0 * t) / SampleRate;
        const float clang = Strike(t, 0.001, 0.12) * (Sine(phase) + 0.4f * Sine(phase * 2.76));
        const float crunch = grit.Process(Noise(random)).band * Strike(t, 0.002, 0.08) * (1.0f + 0.5f * Sine(t * 37.0));
        out[i] = 0.7f * clang + 1.4f * crunch;
    }
    return Finish("bench-scrap", std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakeModUpgrade() {
    std::vector<float> out(SamplesFor(0.7));
    const int notes[] = {72, 76, 79, 84};
    // Four notes start at 0, 0.07, 0.14 and 0.21 seconds and overlap as they ring out.
    for (int n = 0; n < 4; ++n)
        AddFmNote(out, {.startSecond = 0.07 * n, .hz = NoteHz(notes[n]), .ratio = 3.0, .index = 1.5, .tau = 0.18, .gain = 0.3f});
    return Finish("mod-upgrade", std::move(out), 0.75f);
}

std::shared_ptr<const engine::AudioClip> MakeClick(bool _rising) {
    std::vector<float> out(SamplesFor(0.18));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // Over 0.18 seconds the rising click goes from 500 to 968 Hz and the falling one from 900
        // to 432 Hz.
        const double hz = _rising ? 500.0 + 2600.0 * t : 900.0 - 2600.0 * t;
        phase += hz / SampleRate;
        // A second, fainter strike starts at 0.06 seconds; until then its time is held at 0, so
        // Strike gets no negative time.
        out[i] = Strike(t, 0.001, 0.04) * Sine(phase) + 0.4f * Strike(t - 0.06 > 0 ? t - 0.06 : 0.0, 0.001, 0.02) * Sine(phase * 1.5);
    }
    return Finish(_rising ? "mod-equip" : "mod-unequip", std::move(out), 0.7f);
}

}  // namespace

void RegisterBenchSounds() {
    using engine::AudioClips;
    AudioClips::Register(std::string(Hum), MakeHum());
    AudioClips::Register(std::string(Scrap), MakeScrap());
    AudioClips::Register(std::string(ModUpgrade), MakeModUpgrade());
    AudioClips::Register(std::string(Equip), MakeClick(true));
    AudioClips::Register(std::string(Unequip), MakeClick(false));
}

}  // namespace content::benchsounds
