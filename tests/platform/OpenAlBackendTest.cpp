#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "platform/sdl/OpenAlBackend.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> ToneOf(double _seconds, int _channels = 1) {
    constexpr int Rate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(_seconds * Rate) * static_cast<std::size_t>(_channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
    return std::make_shared<const AudioClip>("tone", std::move(samples), Rate, _channels);
}

// Runs the real device (OpenAL Soft's null driver: real time, no sound) until the predicate holds
// or the time runs out; true when it held.
template <class Predicate>
bool RunUntil(AudioBackend& _backend, Predicate _done, double _timeout = 3.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(_timeout);
    while (std::chrono::steady_clock::now() < until) {
        _backend.Update(0.0);
        if (_done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class OpenAlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test runner sets this for every test; set it when the binary runs by hand too.
        setenv("ALSOFT_DRIVERS", "null", 0);
        backend = platform::CreateOpenAlBackend();
        ASSERT_NE(backend, nullptr) << "OpenAL Soft's null driver should always open";
    }

    VoiceId VoiceWith(std::shared_ptr<const AudioClip> _clip, VoiceSettings _settings = {}) {
        const VoiceId v = backend->CreateVoice();
        backend->SetClip(v, std::move(_clip));
        backend->Apply(v, _settings);
        return v;
    }

    std::unique_ptr<AudioBackend> backend;
};

TEST_F(OpenAlBackendTest, PlaysAClipToItsEndOnTheNullDriver) {
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const VoiceId v = VoiceWith(ToneOf(0.2, channels));
        const double started = backend->DspTime();
        backend->PlayAt(v, started);
        EXPECT_TRUE(backend->IsPlaying(v));
        EXPECT_TRUE(RunUntil(*backend, [&] { return backend->PlayPosition(v) > 0.05; }));
        EXPECT_TRUE(RunUntil(*backend, [&] { return !backend->IsPlaying(v); }));
        EXPECT_GE(backend->DspTime() - started, 0.15);
        EXPECT_EQ(backend->PlayPosition(v), 0.0);
    }
}

TEST_F(OpenAlBackendTest, ScheduledStartWaitsForTheAudioClock) {
    const VoiceId v = VoiceWith(ToneOf(0.1));
    const double startAt = backend->DspTime() + 0.2;
    backend->PlayAt(v, startAt);
    EXPECT_TRUE(backend->IsPlaying(v));
    ASSERT_TRUE(RunUntil(*backend, [&] { return backend->PlayPosition(v) > 0.0; }));
    EXPECT_GE(backend->DspTime(), startAt);
    EXPECT_TRUE(RunUntil(*backend, [&] { return !backend->IsPlaying(v); }));
}

TEST_F(OpenAlBackendTest, LoopOutlastsItsClipAndPauseHoldsItsPosition) {
    VoiceSettings settings;
    settings.loop = true;
    settings.positional = true;
    settings.position = {300.0f, 0.0f};
    const VoiceId v = VoiceWith(ToneOf(0.05), settings);
    backend->SetListenerPosition({0.0f, 0.0f});
    const double started = backend->DspTime();
    backend->PlayAt(v, started);
    ASSERT_TRUE(RunUntil(*backend, [&] { return backend->DspTime() - started > 0.15; }));
    EXPECT_TRUE(backend->IsPlaying(v));

    backend->Pause(v);
    EXPECT_FALSE(backend->IsPlaying(v));
    const double held = backend->PlayPosition(v);
    RunUntil(*backend, [] { return false; }, 0.05);
    EXPECT_EQ(backend->PlayPosition(v), held);
    backend->Resume(v);
    EXPECT_TRUE(backend->IsPlaying(v));
    backend->Stop(v);
    EXPECT_FALSE(backend->IsPlaying(v));
}

TEST_F(OpenAlBackendTest, VoicesOutlivingTheirClipAndUnknownVoicesAreSafe) {
    VoiceId v = VoiceWith(ToneOf(0.05));
    backend->SetClip(v, ToneOf(0.05));
    backend->DestroyVoice(v);
    backend->PlayAt(v, backend->DspTime());
    EXPECT_FALSE(backend->IsPlaying(v));
    EXPECT_FALSE(backend->IsPlaying(0));
    const VoiceId fresh = VoiceWith(ToneOf(0.05));
    backend->PlayAt(fresh, backend->DspTime());
    EXPECT_TRUE(backend->IsPlaying(fresh));
}

}  // namespace
