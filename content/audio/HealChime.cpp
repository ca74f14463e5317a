#include "content/audio/HealChime.h"

#include <cmath>
#include <vector>

#include "content/audio/Synth.h"

namespace content {

std::shared_ptr<const engine::AudioClip> MakeHealChime() {
    using namespace synth;
    std::vector<float> out(SamplesFor(1.4));
    // C6 E6 G6 C7, then a quiet E7 sparkle on top.
    const int notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) {
        const float gain = i == 4 ? 0.15f : 0.3f;
        AddFmNote(out, {0.07 * i, NoteHz(notes[i]), 2.0, 1.5, 0.28 + 0.04 * i, gain});
        // A slightly inharmonic partner a little quieter gives the bell its shimmer.
        AddFmNote(out, {0.07 * i + 0.004, NoteHz(notes[i]) * 2.005, 1.4, 0.6, 0.18, gain * 0.25f});
    }
    // The swell under the notes: C5 and G5 as plain sines rising and dying away.
    const double low = NoteHz(72) / SampleRate, high = NoteHz(79) / SampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const float tone = Sine(low * static_cast<double>(i)) + 0.6f * Sine(high * static_cast<double>(i));
        out[i] += 0.08f * Strike(t, 0.3, 0.35) * tone;
    }
    Normalize(out, 0.75f);
    SoftenEdges(out, 0.02);
    return ToClip("heal", out);
}

}  // namespace content
