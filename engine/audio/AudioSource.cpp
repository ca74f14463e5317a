#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Awake() { GetWorld().System<AudioSystem>().Add(this); }

void AudioSource::OnDisable() {
    if (const VoiceId v = Voice()) Audio::Backend().Stop(v);
}

void AudioSource::OnDestroy() {
    if (const VoiceId v = Voice()) Audio::Backend().DestroyVoice(v);
    voice = 0;
}

VoiceId AudioSource::Voice() const { return voiceGeneration == Audio::BackendGeneration() ? voice : 0; }

VoiceId AudioSource::EnsureVoice() {
    if (const VoiceId v = Voice()) return v;
    AudioBackend& backend = Audio::Backend();
    voice = backend.CreateVoice();
    voiceGeneration = Audio::BackendGeneration();
    backend.SetClip(voice, clip);
    appliedClip = clip;
    appliedSettings = Settings();
    backend.Apply(voice, appliedSettings);
    return voice;
}

VoiceSettings AudioSource::Settings() const {
    return {volume, pitch, loop, mute, positional, transform().GetPosition(), minDistance, maxDistance};
}

void AudioSource::Sync() {
    const VoiceId v = Voice();
    if (!v) return;
    AudioBackend& backend = Audio::Backend();
    if (clip != appliedClip) {
        appliedClip = clip;
        backend.SetClip(v, clip);
    }
    if (const VoiceSettings now = Settings(); now != appliedSettings) {
        appliedSettings = now;
        backend.Apply(v, now);
    }
}

void AudioSource::Play() { PlayScheduled(Audio::DspTime()); }

void AudioSource::PlayScheduled(double _dspTime) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("cannot play the audio source on '{}': it is disabled", gameObject().name);
        return;
    }
    const VoiceId v = EnsureVoice();
    Sync();
    Audio::Backend().PlayAt(v, _dspTime);
}

void AudioSource::Stop() {
    if (const VoiceId v = Voice()) Audio::Backend().Stop(v);
}

void AudioSource::Pause() {
    if (const VoiceId v = Voice()) Audio::Backend().Pause(v);
}

void AudioSource::UnPause() {
    if (const VoiceId v = Voice()) Audio::Backend().Resume(v);
}

bool AudioSource::IsPlaying() const {
    const VoiceId v = Voice();
    return v && Audio::Backend().IsPlaying(v);
}

double AudioSource::GetTime() const {
    const VoiceId v = Voice();
    return v ? Audio::Backend().PlayPosition(v) : 0.0;
}

void AudioSource::SetTime(double _seconds) {
    if (const VoiceId v = Voice()) Audio::Backend().SetPlayPosition(v, _seconds);
}

}  // namespace engine
