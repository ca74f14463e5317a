#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

// Names one voice of a backend; ids are never reused, and 0 names none. Operations on an unknown
// or destroyed voice do nothing and queries about one answer "stopped".
using VoiceId = std::uint64_t;

// Everything about a voice except its clip and its play state.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // A muted voice keeps playing (its position advances) but is not heard.
    bool mute = false;
    // Off: heard at full volume wherever it is. On: heard from position, at full volume up to
    // minDistance from the listener, fading linearly to silence at maxDistance.
    bool positional = false;
    Vec2 position;
    float minDistance = 100.0f;
    float maxDistance = 50000.0f;

    bool operator==(const VoiceSettings&) const = default;
};

// What plays sound: a set of voices and the audio clock. Times are seconds; the audio clock
// (DspTime) only moves forward and is what scheduled starts are measured on.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId _voice) = 0;
    // Gives the voice a clip (null for none); a playing voice stops.
    virtual void SetClip(VoiceId _voice, std::shared_ptr<const AudioClip> _clip) = 0;
    virtual void Apply(VoiceId _voice, const VoiceSettings& _settings) = 0;
    // Plays the clip from its start once the audio clock reaches _dspTime (at once for a time that
    // has passed). The voice counts as playing from this call on.
    virtual void PlayAt(VoiceId _voice, double _dspTime) = 0;
    // Holds a playing or scheduled voice where it is; Resume goes on from there.
    virtual void Pause(VoiceId _voice) = 0;
    virtual void Resume(VoiceId _voice) = 0;
    virtual void Stop(VoiceId _voice) = 0;
    // True while the voice plays or waits for its scheduled start; false when paused or stopped.
    virtual bool IsPlaying(VoiceId _voice) const = 0;
    // Seconds into the clip (0 before a scheduled start and once stopped).
    virtual double PlayPosition(VoiceId _voice) const = 0;
    virtual void SetPlayPosition(VoiceId _voice, double _seconds) = 0;
    virtual void SetListenerPosition(Vec2 _position) = 0;
    virtual double DspTime() const = 0;
    // Called once at the start of every frame with the real seconds since the last call.
    virtual void Update(double _realDelta) = 0;
};

}  // namespace engine
