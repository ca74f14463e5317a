/*
 * Registers the game's sounds, loads the clips back by path and checks their raw 16-bit samples,
 * with no playback involved. One test checks length and loudness, then registers again to compare
 * the samples; the other looks only at the join of the menu music. Each registers the sounds
 * itself, so neither relies on the other having run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/audio/SoundPaths.h"
#include "content/audio/Sounds.h"
#include "engine/audio/AudioClips.h"

namespace {

namespace paths = content::SoundPaths;

const std::vector<std::string_view> AllPaths{
    paths::ButtonPress,   paths::ButtonRelease, paths::ButtonConfirm, paths::ButtonBack,
    paths::MenuWhooshIn,  paths::MenuWhooshOut, paths::Heal,          paths::MenuMusic,
    paths::ButtonForward, paths::ButtonBackward, paths::ButtonBig,    paths::MenuIn,
    paths::MenuOut,       paths::GiftDrop,       paths::GiftOpen,     paths::Purchase,
    paths::StationOpen,   paths::NewBestSting};

TEST(Sounds, EveryPathHoldsAnAudibleClipAndSynthesisRepeatsExactly) {
    content::RegisterSounds();
    std::vector<std::vector<std::int16_t>> first;
    for (std::string_view path : AllPaths) {
        SCOPED_TRACE(path);
        const auto clip = engine::AudioClips::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.02f);
        const auto& samples = clip->Samples();
        // Compared by magnitude, so a deep trough counts like a crest: samples 500 and -1200 give
        // a peak of 1200.
        const int peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                     [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 1000) << "the clip is audible";
        EXPECT_LT(peak, 32767) << "the clip does not clip";
        // Kept as a copy in the order of AllPaths, so index i below pairs each path with its
        // samples from the first registration.
        first.push_back(samples);
    }
    content::RegisterSounds();
    for (std::size_t i = 0; i < AllPaths.size(); ++i) EXPECT_EQ(engine::AudioClips::Load(AllPaths[i])->Samples(), first[i]);
}

TEST(Sounds, MusicLoopJoinsWithoutAJump) {
    content::RegisterSounds();
    const auto& samples = engine::AudioClips::Load(paths::MenuMusic)->Samples();
    ASSERT_GT(samples.size(), 2u);
    // The step across the seam is an ordinary step of the waveform: within the 99th percentile
    // of the steps inside the clip, where a cut loop would jump far past it.
    std::vector<int> steps;
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // Places only the step that a full sort would leave at this index: 201 samples give 200 steps
    // and index 198.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100]);
}

}  // namespace
