#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

using namespace engine;

namespace {

// A clip of the given length at a low sample rate (the silent mixer only looks at its length).
std::shared_ptr<const AudioClip> ClipOf(double _seconds) {
    constexpr int Rate = 1000;
    return std::make_shared<const AudioClip>("test", std::vector<std::int16_t>(static_cast<std::size_t>(_seconds * Rate)), Rate, 1);
}

class SilentAudioBackendTest : public ::testing::Test {
protected:
    VoiceId VoiceWith(double _seconds, VoiceSettings _settings = {}) {
        const VoiceId v = backend.CreateVoice();
        backend.SetClip(v, ClipOf(_seconds));
        backend.Apply(v, _settings);
        return v;
    }
    void Run(double _seconds, double _step = 1.0 / 60.0) {
        for (double t = 0.0; t < _seconds - 1e-9; t += _step) backend.Update(_step);
    }

    SilentAudioBackend backend;
};

TEST_F(SilentAudioBackendTest, OneShotEndsAfterItsLengthDividedByPitch) {
    struct Case {
        float pitch;
        double endsAfter;
    };
    for (const Case c : {Case{1.0f, 0.5}, Case{2.0f, 0.25}, Case{0.5f, 1.0}}) {
        SCOPED_TRACE(c.pitch);
        VoiceSettings settings;
        settings.pitch = c.pitch;
        const VoiceId v = VoiceWith(0.5, settings);
        backend.PlayAt(v, backend.DspTime());
        Run(c.endsAfter - 0.05);
        EXPECT_TRUE(backend.IsPlaying(v));
        EXPECT_NEAR(backend.PlayPosition(v), (c.endsAfter - 0.05) * c.pitch, 1e-6);
        Run(0.1);
        EXPECT_FALSE(backend.IsPlaying(v));
        EXPECT_EQ(backend.PlayPosition(v), 0.0);
    }
}

TEST_F(SilentAudioBackendTest, LoopWrapsAndNeverEnds) {
    VoiceSettings settings;
    settings.loop = true;
    const VoiceId v = VoiceWith(0.5, settings);
    backend.PlayAt(v, backend.DspTime());
    Run(1.2, 0.1);
    EXPECT_TRUE(backend.IsPlaying(v));
    EXPECT_NEAR(backend.PlayPosition(v), 0.2, 1e-6);
}

TEST_F(SilentAudioBackendTest, ScheduledStartWaitsForTheClockThenPlaysFromTheScheduledTime) {
    const VoiceId v = VoiceWith(1.0);
    backend.PlayAt(v, backend.DspTime() + 0.25);
    EXPECT_TRUE(backend.IsPlaying(v));
    Run(0.2, 0.1);
    EXPECT_EQ(backend.PlayPosition(v), 0.0);
    EXPECT_EQ(backend.AudibleGain(v), 0.0f);
    Run(0.1, 0.1);
    EXPECT_NEAR(backend.PlayPosition(v), 0.05, 1e-6);
    EXPECT_EQ(backend.AudibleGain(v), 1.0f);
    Run(1.0, 0.1);
    EXPECT_FALSE(backend.IsPlaying(v));
}

TEST_F(SilentAudioBackendTest, StartTimeInThePastPlaysAtOnceFromTheStart) {
    backend.Update(5.0);
    const VoiceId v = VoiceWith(1.0);
    backend.PlayAt(v, 1.0);
    EXPECT_EQ(backend.AudibleGain(v), 1.0f);
    EXPECT_EQ(backend.PlayPosition(v), 0.0);
}

TEST_F(SilentAudioBackendTest, PauseHoldsThePositionAndTheWaitOfAScheduledStart) {
    const VoiceId playing = VoiceWith(1.0);
    const VoiceId scheduled = VoiceWith(1.0);
    backend.PlayAt(playing, backend.DspTime());
    backend.PlayAt(scheduled, backend.DspTime() + 0.5);
    Run(0.3, 0.1);
    backend.Pause(playing);
    backend.Pause(scheduled);
    EXPECT_FALSE(backend.IsPlaying(playing));
    Run(2.0, 0.1);
    EXPECT_NEAR(backend.PlayPosition(playing), 0.3, 1e-6);
    backend.Resume(playing);
    backend.Resume(scheduled);
    Run(0.1, 0.1);
    EXPECT_NEAR(backend.PlayPosition(playing), 0.4, 1e-6);
    EXPECT_EQ(backend.PlayPosition(scheduled), 0.0);
    Run(0.2, 0.1);
    EXPECT_NEAR(backend.PlayPosition(scheduled), 0.1, 1e-6);
}

TEST_F(SilentAudioBackendTest, PositionalGainFallsLinearlyBetweenMinAndMaxDistance) {
    struct Case {
        float distance;
        float gain;
    };
    backend.SetListenerPosition({100.0f, 50.0f});
    for (const Case c : {Case{0.0f, 0.8f}, Case{100.0f, 0.8f}, Case{600.0f, 0.4f}, Case{1100.0f, 0.0f}, Case{5000.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        VoiceSettings settings;
        settings.volume = 0.8f;
        settings.positional = true;
        settings.minDistance = 100.0f;
        settings.maxDistance = 1100.0f;
        settings.position = {100.0f, 50.0f - c.distance};
        const VoiceId v = VoiceWith(1.0, settings);
        backend.PlayAt(v, backend.DspTime());
        EXPECT_NEAR(backend.AudibleGain(v), c.gain, 1e-6);
        settings.positional = false;
        backend.Apply(v, settings);
        EXPECT_NEAR(backend.AudibleGain(v), 0.8f, 1e-6);
    }
}

TEST_F(SilentAudioBackendTest, MutedVoiceKeepsPlayingUnheard) {
    VoiceSettings settings;
    settings.mute = true;
    const VoiceId v = VoiceWith(1.0, settings);
    backend.PlayAt(v, backend.DspTime());
    Run(0.5, 0.1);
    EXPECT_TRUE(backend.IsPlaying(v));
    EXPECT_EQ(backend.AudibleGain(v), 0.0f);
    EXPECT_NEAR(backend.PlayPosition(v), 0.5, 1e-6);
}

TEST_F(SilentAudioBackendTest, NewClipStopsTheVoiceAndDestroyedVoicesAreIgnored) {
    const VoiceId v = VoiceWith(1.0);
    backend.PlayAt(v, backend.DspTime());
    backend.SetClip(v, ClipOf(2.0));
    EXPECT_FALSE(backend.IsPlaying(v));

    backend.DestroyVoice(v);
    backend.PlayAt(v, backend.DspTime());
    EXPECT_FALSE(backend.IsPlaying(v));
    EXPECT_EQ(backend.VoiceCount(), 0u);
    EXPECT_NE(backend.CreateVoice(), v);
}

TEST_F(SilentAudioBackendTest, VoiceWithoutClipOrWithAnEmptyOneDoesNotPlay) {
    const VoiceId none = backend.CreateVoice();
    backend.PlayAt(none, backend.DspTime());
    const VoiceId empty = VoiceWith(0.0);
    backend.PlayAt(empty, backend.DspTime());
    EXPECT_FALSE(backend.IsPlaying(none));
    EXPECT_FALSE(backend.IsPlaying(empty));
}

}  // namespace
