#include "content/friends/FriendlyMonsterSounds.h"

#include <cmath>
#include <vector>

#include "content/audio/Synth.h"
#include "engine/audio/AudioClips.h"

namespace content::friends {

namespace {

using namespace synth;
using Samples = std::vector<float>;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

double Seconds(std::size_t _i) { return static_cast<double>(_i) / SampleRate; }

// The note of each kind's call: C5 E5 G5 C6 E6, a major chord when they come out together.
int AppearNote(FriendKind _kind) {
    switch (_kind) {
        case FriendKind::Guard: return 72;
        case FriendKind::Medic: return 76;
        case FriendKind::Fighter: return 79;
        case FriendKind::Patron: return 84;
        case FriendKind::Coach: return 88;
    }
    return 72;
}

// A chirp that slides up a fourth into its note, with a soft bell on top.
ClipPtr MakeAppear(FriendKind _kind) {
    const double hz = NoteHz(AppearNote(_kind));
    Samples out(SamplesFor(0.3));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double glide = std::min(t / 0.07, 1.0);
        phase += hz * std::pow(2.0, (glide - 1.0) * 5.0 / 12.0) / SampleRate;
        out[i] += 0.5f * Strike(t, 0.004, 0.06) * Sine(phase);
    }
    AddFmNote(out, {0.05, hz * 2.0, 2.0, 1.2, 0.08, 0.2f});
    return Finish(std::string(FriendName(_kind)) + "-appear", std::move(out), 0.5f);
}

// A soft glove on a hard hide: a falling thump under a short smack of low noise.
ClipPtr MakePunch() {
    Samples out(SamplesFor(0.3));
    engine::RandomStream random(71);
    StateVariableFilter filter;
    filter.Set(1800.0, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        phase += (60.0 + 140.0 * std::exp(-t / 0.03)) / SampleRate;
        out[i] += 0.8f * Strike(t, 0.002, 0.05) * Sine(phase);
        out[i] += 0.5f * Strike(t, 0.0005, 0.015) * filter.Process(Noise(random)).low;
    }
    return Finish("fighter-punch", std::move(out), 0.7f);
}

// Three quick rising bell notes (C7 E7 G7).
ClipPtr MakeMedicHeal() {
    Samples out(SamplesFor(0.6));
    const int notes[] = {96, 100, 103};
    for (int i = 0; i < 3; ++i) AddFmNote(out, {0.06 * i, NoteHz(notes[i]), 2.0, 1.0, 0.12 + 0.03 * i, 0.3f});
    return Finish("medic-heal", std::move(out), 0.55f);
}

// A rising swoosh of air and the ting of a coin.
ClipPtr MakePatronToss() {
    Samples out(SamplesFor(0.5));
    engine::RandomStream random(73);
    StateVariableFilter band;
    const std::size_t swoosh = SamplesFor(0.22);
    for (std::size_t i = 0; i < swoosh; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(swoosh);
        if (i % 16 == 0) band.Set(700.0 * std::pow(4.0, x), 1.4);
        out[i] += 0.6f * static_cast<float>(std::sin(3.14159265 * x)) * band.Process(Noise(random)).band;
    }
    AddFmNote(out, {0.18, 2637.0, 2.76, 2.0, 0.14, 0.35f});
    AddFmNote(out, {0.2, 3520.0, 2.76, 1.5, 0.1, 0.15f});
    return Finish("patron-toss", std::move(out), 0.6f);
}

}  // namespace

std::string FriendSoundPaths::Appear(FriendKind _kind) { return "Audio/SFX/Friends/" + std::string(FriendName(_kind)) + "-appear"; }

void RegisterFriendSounds() {
    using engine::AudioClips;
    for (const FriendKind kind : AllFriendKinds) AudioClips::Register(FriendSoundPaths::Appear(kind), MakeAppear(kind));
    AudioClips::Register(std::string(FriendSoundPaths::FighterPunch), MakePunch());
    AudioClips::Register(std::string(FriendSoundPaths::MedicHeal), MakeMedicHeal());
    AudioClips::Register(std::string(FriendSoundPaths::PatronToss), MakePatronToss());
}

}  // namespace content::friends
