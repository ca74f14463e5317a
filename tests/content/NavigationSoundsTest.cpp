#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio/SoundPaths.h"
#include "content/audio/Sounds.h"
#include "engine/audio/AudioClips.h"

namespace {

namespace paths = content::SoundPaths;

const std::vector<std::string_view> Loops{paths::NavigationMusic, paths::HurryUpMusic, paths::IslandAmbience};
const std::vector<std::string_view> OneShots{paths::VictorySting,          paths::GameOverSting,          paths::TransitionIn,
                                             paths::TransitionOut,         paths::CinderjackMove,         paths::ZipstreakMove,
                                             paths::VoltcragFootSteps[0], paths::VoltcragFootSteps[1], paths::VoltcragFootSteps[2]};

int Peak(const std::vector<std::int16_t>& _samples) {
    int peak = 0;
    for (std::int16_t s : _samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class NavigationSounds : public ::testing::Test {
protected:
    void SetUp() override { content::RegisterSounds(); }
};

TEST_F(NavigationSounds, EveryClipIsAudibleUnclippedAndSynthesizedTheSameEachTime) {
    std::vector<std::string_view> all = Loops;
    all.insert(all.end(), OneShots.begin(), OneShots.end());
    std::vector<std::vector<std::int16_t>> first;
    for (std::string_view path : all) {
        SCOPED_TRACE(path);
        const auto clip = engine::AudioClips::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.1);
        EXPECT_GT(Peak(clip->Samples()), 3000);
        EXPECT_LT(Peak(clip->Samples()), 32767);
        first.push_back(clip->Samples());
    }
    content::RegisterSounds();
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]);
        EXPECT_EQ(engine::AudioClips::Load(all[i])->Samples(), first[i]);
    }
}

TEST_F(NavigationSounds, LoopsJoinWithoutAJumpAndStingsEndInSilence) {
    for (std::string_view path : Loops) {
        SCOPED_TRACE(path);
        const auto& samples = engine::AudioClips::Load(path)->Samples();
        ASSERT_GT(samples.size(), 2u);
        // The step across the seam is an ordinary step of the waveform: within the 99th percentile
        // of the steps inside the clip, where a cut loop would jump far past it.
        std::vector<int> steps;
        for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100]);
        // A loop keeps sounding all the way round: no silent stretch a listener would hear as a gap.
        const std::size_t window = 2205;
        for (std::size_t at = 0; at + window <= samples.size(); at += window)
            EXPECT_GT(Peak({samples.begin() + at, samples.begin() + at + window}), 300) << "quiet at sample " << at;
    }
    for (std::string_view path : OneShots) {
        SCOPED_TRACE(path);
        const auto& samples = engine::AudioClips::Load(path)->Samples();
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST_F(NavigationSounds, HurryUpIsItsOwnLoopAndVoltcragHasThreeDifferentSteps) {
    const auto calm = engine::AudioClips::Load(paths::NavigationMusic), hurry = engine::AudioClips::Load(paths::HurryUpMusic);
    EXPECT_NE(calm->Samples(), hurry->Samples());
    EXPECT_NE(calm->Samples(), engine::AudioClips::Load(paths::MenuMusic)->Samples());
    for (std::size_t a = 0; a < paths::VoltcragFootSteps.size(); ++a)
        for (std::size_t b = a + 1; b < paths::VoltcragFootSteps.size(); ++b)
            EXPECT_NE(engine::AudioClips::Load(paths::VoltcragFootSteps[a])->Samples(),
                      engine::AudioClips::Load(paths::VoltcragFootSteps[b])->Samples());
}

}  // namespace
