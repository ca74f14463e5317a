#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The mixer of machines without sound (headless runs, tests, hosts without a device): it plays
// nothing, but keeps every voice's state and play position against its own audio clock, which
// advances with the frames' real time. One-shots end after their clip's length (divided by the
// pitch), loops wrap forever and scheduled starts begin on time, so the game's timing is testable.
class SilentAudioBackend final : public AudioBackend {
public:
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId _voice) override;
    void SetClip(VoiceId _voice, std::shared_ptr<const AudioClip> _clip) override;
    void Apply(VoiceId _voice, const VoiceSettings& _settings) override;
    void PlayAt(VoiceId _voice, double _dspTime) override;
    void Pause(VoiceId _voice) override;
    void Resume(VoiceId _voice) override;
    void Stop(VoiceId _voice) override;
    bool IsPlaying(VoiceId _voice) const override;
    double PlayPosition(VoiceId _voice) const override;
    void SetPlayPosition(VoiceId _voice, double _seconds) override;
    void SetListenerPosition(Vec2 _position) override { listener = _position; }
    double DspTime() const override { return clock; }
    void Update(double _realDelta) override;

    // How loud the voice would be heard now, 0..volume: 0 while stopped, paused, waiting for its
    // start or muted; positional voices fade with their distance to the listener.
    float AudibleGain(VoiceId _voice) const;
    std::size_t VoiceCount() const { return voices.size(); }

private:
    enum class State { Stopped, Scheduled, Playing };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        State state = State::Stopped;
        bool paused = false;
        double startAt = 0.0;
        double position = 0.0;
    };

    Voice* Find(VoiceId _voice);
    const Voice* Find(VoiceId _voice) const;
    static void Advance(Voice& _voice, double _clock, double _delta);
    static void WrapOrEnd(Voice& _voice);

    std::unordered_map<VoiceId, Voice> voices;
    VoiceId lastVoice = 0;
    double clock = 0.0;
    Vec2 listener;
};

}  // namespace engine
