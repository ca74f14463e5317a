#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A clip shorter than this counts as empty: it ends as soon as it starts.
constexpr double EmptyClip = 1e-9;

double ClipLength(const std::shared_ptr<const AudioClip>& _clip) { return _clip ? _clip->Length() : 0.0; }

double Rate(const VoiceSettings& _settings) { return std::max(0.0, static_cast<double>(_settings.pitch)); }
}  // namespace

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId _voice) {
    const auto it = voices.find(_voice);
    return it == voices.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId _voice) const {
    const auto it = voices.find(_voice);
    return it == voices.end() ? nullptr : &it->second;
}

VoiceId SilentAudioBackend::CreateVoice() {
    voices.emplace(++lastVoice, Voice{});
    return lastVoice;
}

void SilentAudioBackend::DestroyVoice(VoiceId _voice) { voices.erase(_voice); }

void SilentAudioBackend::SetClip(VoiceId _voice, std::shared_ptr<const AudioClip> _clip) {
    if (Voice* v = Find(_voice)) {
        Stop(_voice);
        v->clip = std::move(_clip);
    }
}

void SilentAudioBackend::Apply(VoiceId _voice, const VoiceSettings& _settings) {
    if (Voice* v = Find(_voice)) v->settings = _settings;
}

void SilentAudioBackend::PlayAt(VoiceId _voice, double _dspTime) {
    Voice* v = Find(_voice);
    if (!v || !v->clip) return;
    v->paused = false;
    v->position = 0.0;
    v->startAt = _dspTime;
    v->state = _dspTime <= clock ? State::Playing : State::Scheduled;
    if (v->state == State::Playing && ClipLength(v->clip) < EmptyClip) v->state = State::Stopped;
}

void SilentAudioBackend::Pause(VoiceId _voice) {
    if (Voice* v = Find(_voice); v && v->state != State::Stopped) v->paused = true;
}

void SilentAudioBackend::Resume(VoiceId _voice) {
    if (Voice* v = Find(_voice)) v->paused = false;
}

void SilentAudioBackend::Stop(VoiceId _voice) {
    if (Voice* v = Find(_voice)) {
        v->state = State::Stopped;
        v->paused = false;
        v->position = 0.0;
    }
}

bool SilentAudioBackend::IsPlaying(VoiceId _voice) const {
    const Voice* v = Find(_voice);
    return v && v->state != State::Stopped && !v->paused;
}

double SilentAudioBackend::PlayPosition(VoiceId _voice) const {
    const Voice* v = Find(_voice);
    return v ? v->position : 0.0;
}

void SilentAudioBackend::SetPlayPosition(VoiceId _voice, double _seconds) {
    Voice* v = Find(_voice);
    if (!v || v->state != State::Playing) return;
    v->position = std::max(0.0, _seconds);
    WrapOrEnd(*v);
}

void SilentAudioBackend::Update(double _realDelta) {
    const double delta = std::max(0.0, _realDelta);
    clock += delta;
    for (auto& [id, voice] : voices) Advance(voice, clock, delta);
}

void SilentAudioBackend::Advance(Voice& _voice, double _clock, double _delta) {
    if (_voice.state == State::Stopped) return;
    if (_voice.paused) {
        // A paused scheduled start keeps the time it still had to wait.
        if (_voice.state == State::Scheduled) _voice.startAt += _delta;
        return;
    }
    if (_voice.state == State::Scheduled) {
        if (_clock < _voice.startAt) return;
        _voice.state = State::Playing;
        _voice.position = (_clock - _voice.startAt) * Rate(_voice.settings);
    } else {
        _voice.position += _delta * Rate(_voice.settings);
    }
    WrapOrEnd(_voice);
}

void SilentAudioBackend::WrapOrEnd(Voice& _voice) {
    const double length = ClipLength(_voice.clip);
    if (length < EmptyClip) {
        _voice.state = State::Stopped;
        _voice.position = 0.0;
    } else if (_voice.position >= length) {
        if (_voice.settings.loop) {
            _voice.position = std::fmod(_voice.position, length);
        } else {
            _voice.state = State::Stopped;
            _voice.position = 0.0;
        }
    }
}

float SilentAudioBackend::AudibleGain(VoiceId _voice) const {
    const Voice* v = Find(_voice);
    if (!v || v->state != State::Playing || v->paused || v->settings.mute) return 0.0f;
    const float volume = std::max(0.0f, v->settings.volume);
    if (!v->settings.positional) return volume;
    const float distance = Vec2::Distance(v->settings.position, listener);
    const float near = v->settings.minDistance, far = v->settings.maxDistance;
    if (distance <= near) return volume;
    if (distance >= far) return 0.0f;
    return volume * (1.0f - (distance - near) / (far - near));
}

}  // namespace engine
