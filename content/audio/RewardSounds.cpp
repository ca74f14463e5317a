#include "content/audio/RewardSounds.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/audio/Synth.h"

namespace content {

using namespace synth;

std::shared_ptr<const engine::AudioClip> MakeGiftDrop() {
    std::vector<float> out(SamplesFor(0.5));
    engine::RandomStream random(31);
    StateVariableFilter wood;
    wood.Set(900.0, 1.5);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // A body that drops in pitch as it settles, and a knock of filtered noise on the impact.
        const double hz = 70.0 + 90.0 * std::exp(-t / 0.03);
        phase += hz / SampleRate;
        const float body = Strike(t, 0.002, 0.09) * Sine(phase);
        const float knock = wood.Process(Noise(random)).band * Strike(t, 0.001, 0.025);
        // The lid rattles once, a moment after the landing.
        const double r = t - 0.11;
        const float rattle = r > 0.0 ? wood.Process(Noise(random)).band * Strike(r, 0.001, 0.015) * 0.5f : 0.0f;
        out[i] = body + 1.2f * knock + rattle;
    }
    return Finish("gift-drop", std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakeGiftOpen() {
    std::vector<float> out(SamplesFor(1.3));
    engine::RandomStream random(32);
    StateVariableFilter creak;
    double phase = 0.0;
    for (std::size_t i = 0; i < SamplesFor(0.25); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        creak.Set(400.0 + 2400.0 * t / 0.25, 4.0);
        phase += (180.0 + 500.0 * t) / SampleRate;
        const float level = Strike(t, 0.03, 0.2) * static_cast<float>(1.0 - t / 0.25);
        out[i] += level * (0.5f * creak.Process(Noise(random)).band + 0.15f * Sine(phase));
    }
    // C6 E6 G6 C7 E7, each a bell.
    constexpr std::array<int, 5> Run{84, 88, 91, 96, 100};
    for (std::size_t i = 0; i < Run.size(); ++i)
        AddFmNote(out, {0.18 + 0.06 * static_cast<double>(i), NoteHz(Run[i]), 3.5, 2.2, 0.22, 0.32f});
    return Finish("gift-open", std::move(out), 0.8f);
}

std::shared_ptr<const engine::AudioClip> MakePurchase() {
    std::vector<float> out(SamplesFor(0.55));
    for (const double start : {0.0, 0.11}) {
        // Inharmonic partials ring like struck metal.
        for (const auto& [hz, gain] : std::array<std::pair<double, float>, 3>{{{2637.0, 0.35f}, {3951.0, 0.25f}, {5920.0, 0.15f}}})
            AddFmNote(out, {start, hz * (start > 0.0 ? 1.12 : 1.0), 1.41, 1.0, 0.09, gain});
    }
    return Finish("purchase", std::move(out), 0.7f);
}

std::shared_ptr<const engine::AudioClip> MakeStationOpen() {
    std::vector<float> out(SamplesFor(1.2));
    double phase = 0.0;
    const std::size_t hum = SamplesFor(0.8);
    for (std::size_t i = 0; i < hum; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(hum);
        phase += (60.0 + 140.0 * x) / SampleRate;
        const float wobble = 1.0f + 0.3f * Sine(phase * 0.05);
        const float level = static_cast<float>(std::sin(3.14159265 * std::pow(x, 0.7))) * wobble;
        out[i] += 0.3f * level * (Sine(phase) + 0.5f * Sine(2.0 * phase) + 0.25f * Sine(3.0 * phase));
    }
    AddFmNote(out, {0.78, NoteHz(93), 3.0, 1.5, 0.3, 0.45f});
    return Finish("station-open", std::move(out), 0.75f);
}

std::shared_ptr<const engine::AudioClip> MakeNewBestSting() {
    std::vector<float> out(SamplesFor(1.4));
    // G4 C5 E5, then G5 held over a C major chord; a low ratio and a high index sound brassy.
    constexpr std::array<int, 3> Call{67, 72, 76};
    for (std::size_t i = 0; i < Call.size(); ++i)
        AddFmNote(out, {0.1 * static_cast<double>(i), NoteHz(Call[i]), 1.0, 3.0, 0.14, 0.4f});
    for (int note : {60, 64, 67, 79}) AddFmNote(out, {0.32, NoteHz(note), 1.0, note > 70 ? 3.2 : 1.6, 0.5, 0.3f});
    return Finish("new-best-sting", std::move(out), 0.8f);
}

}  // namespace content
