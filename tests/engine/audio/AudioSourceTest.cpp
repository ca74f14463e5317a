#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> ClipOf(double _seconds) {
    constexpr int Rate = 1000;
    return std::make_shared<const AudioClip>("test", std::vector<std::int16_t>(static_cast<std::size_t>(_seconds * Rate)), Rate, 1);
}

class AudioSourceTest : public testing_support::WorldFixture {
protected:
    AudioSourceTest() {
        auto made = std::make_unique<SilentAudioBackend>();
        mixer = made.get();
        Audio::InstallBackend(std::move(made));
    }
    ~AudioSourceTest() override { Audio::InstallBackend(nullptr); }

    AudioSource* SourceWith(double _seconds, const char* _name = "sound") {
        auto* source = world->CreateObject(_name)->AddComponent<AudioSource>();
        source->clip = ClipOf(_seconds);
        return source;
    }
    float HeardGain(const AudioSource* _source) const { return mixer->AudibleGain(_source->Voice()); }

    SilentAudioBackend* mixer;
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOfRealTimeWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        AudioSource* source = SourceWith(0.5);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        StepSeconds(0.45);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->GetTime(), 0.45, 1e-3);
        StepSeconds(0.1);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, PlayScheduledStartsWhenTheAudioClockGetsThere) {
    AudioSource* source = SourceWith(1.0);
    source->loop = true;
    source->PlayScheduled(Audio::DspTime() + 0.5);
    StepSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.0);
    StepSeconds(0.2);
    EXPECT_NEAR(source->GetTime(), 0.1, 1e-3);
    StepSeconds(2.0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, FieldChangesAreHeardFromTheEndOfTheFrame) {
    AudioSource* source = SourceWith(10.0);
    source->volume = 0.5f;
    source->Play();
    EXPECT_FLOAT_EQ(HeardGain(source), 0.5f);

    source->mute = true;
    EXPECT_FLOAT_EQ(HeardGain(source), 0.5f);
    StepFrames(1);
    EXPECT_EQ(HeardGain(source), 0.0f);

    source->mute = false;
    source->volume = 0.25f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(HeardGain(source), 0.25f);
}

TEST_F(AudioSourceTest, PositionalSourceFollowsItsObjectAndTheListener) {
    GameObject* camera = world->CreateObject("camera");
    camera->AddComponent<AudioListener>();
    AudioSource* source = SourceWith(10.0);
    source->positional = true;
    source->minDistance = 100.0f;
    source->maxDistance = 1100.0f;
    source->transform().SetPosition({600.0f, 0.0f});
    source->Play();
    StepFrames(1);
    EXPECT_NEAR(HeardGain(source), 0.5f, 1e-5);

    camera->transform().SetPosition({600.0f, 300.0f});
    StepFrames(1);
    EXPECT_NEAR(HeardGain(source), 0.8f, 1e-5);

    source->transform().SetPosition({600.0f, 2000.0f});
    StepFrames(1);
    EXPECT_EQ(HeardGain(source), 0.0f);
}

TEST_F(AudioSourceTest, PauseAndUnPauseHoldThePlayPosition) {
    AudioSource* source = SourceWith(2.0);
    source->Play();
    StepSeconds(0.5);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    StepSeconds(1.0);
    source->UnPause();
    StepSeconds(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 1.0, 1e-3);
}

TEST_F(AudioSourceTest, DisablingStopsAndDestroyingFreesTheVoice) {
    AudioSource* source = SourceWith(10.0);
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());

    EXPECT_EQ(mixer->VoiceCount(), 1u);
    world->Destroy(&source->gameObject());
    StepFrames(1);
    EXPECT_EQ(mixer->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnADisabledSourceIsRefusedWithAWarning) {
    AudioSource* source = SourceWith(1.0);
    source->SetEnabled(false);
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("disabled"));
    EXPECT_EQ(mixer->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, NewBackendDropsOldVoicesAndTheSourcePlaysAgainOnIt) {
    AudioSource* source = SourceWith(1.0);
    source->volume = 0.3f;
    source->Play();
    auto replacement = std::make_unique<SilentAudioBackend>();
    SilentAudioBackend* next = replacement.get();
    Audio::InstallBackend(std::move(replacement));
    mixer = next;
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(HeardGain(source), 0.3f);
}

TEST_F(AudioSourceTest, ClipChangeStopsThePlayingSource) {
    AudioSource* source = SourceWith(5.0);
    source->Play();
    source->clip = ClipOf(3.0);
    StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    StepSeconds(3.1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
