#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(AudioClip, FloatsBecomeClippedSixteenBitFrames) {
    const std::vector<float> floats{0.0f, 0.5f, -0.5f, 1.0f, 2.0f, -3.0f};
    const auto clip = AudioClip::FromFloats("stereo", floats, 2, 2);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{0, 16384, -16384, 32767, 32767, -32767}));
    EXPECT_EQ(clip->Frames(), 3u);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.5);
    EXPECT_NE(clip->Id(), AudioClip::FromFloats("other", floats, 2, 2)->Id());
}

TEST(AudioClips, LoadGivesTheRegisteredClipOrNullWithOneWarning) {
    const auto clip = AudioClip::FromFloats("chime", std::vector<float>(10), 10, 1);
    AudioClips::Register("Audio/Test/chime", clip);
    EXPECT_EQ(AudioClips::Load("Audio/Test/chime"), clip);

    LogCapture log;
    EXPECT_EQ(AudioClips::Load("Audio/Test/missing"), nullptr);
    EXPECT_EQ(AudioClips::Load("Audio/Test/missing"), nullptr);
    EXPECT_TRUE(log.Contains("Audio/Test/missing"));
    EXPECT_EQ(log.Text().find("missing"), log.Text().rfind("missing"));
}

}  // namespace
