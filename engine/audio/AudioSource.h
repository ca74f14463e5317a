#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip from its object. The fields may be changed at any time; the audio system hands the
// changes (and the object's position) to the backend at the end of every frame, and Play hands
// them over at once. Disabling the source stops it; destroying it frees its voice.
class AudioSource final : public Component {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    // Playback speed: 2 plays twice as fast, an octave higher.
    float pitch = 1.0f;
    bool loop = false;
    // A muted source keeps playing silently, so unmuting brings it back where it would be.
    bool mute = false;
    // Off: a 2D sound at full volume wherever it is. On: heard from the object's position with
    // linear roll-off, full volume within minDistance of the listener, silent beyond maxDistance.
    bool positional = false;
    // In world units (design pixels).
    float minDistance = 100.0f;
    float maxDistance = 50000.0f;

    // Plays the clip from its start now (nothing without a clip or while disabled).
    void Play();
    // Plays the clip from its start when the audio clock (Audio::DspTime) reaches _dspTime.
    void PlayScheduled(double _dspTime);
    void Stop();
    void Pause();
    void UnPause();
    // True from Play or PlayScheduled until the clip ends or the source is stopped; false while paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    double GetTime() const;
    void SetTime(double _seconds);

    // Hands changed fields and the object's position to the backend (the audio system calls it).
    void Sync();
    // The voice this source plays on in the current backend; 0 before the first Play.
    VoiceId Voice() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceId EnsureVoice();
    VoiceSettings Settings() const;

    VoiceId voice = 0;
    std::uint64_t voiceGeneration = 0;
    std::shared_ptr<const AudioClip> appliedClip;
    VoiceSettings appliedSettings;
};

}  // namespace engine
