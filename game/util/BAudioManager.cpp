#include "game/util/BAudioManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/core/SaveLoadManager.h"
#include "game/util/SingletonScriptGenerator.h"

namespace game {

using engine::AudioSource;

namespace {
// A source that still exists and is not about to be destroyed at the end of this frame.
AudioSource* Live(const engine::Ref<AudioSource>& _source) {
    AudioSource* source = _source.Get();
    return source && !source->gameObject().IsDestroyPending() ? source : nullptr;
}

void DestroyObjectOf(AudioSource* _source) { _source->GetWorld().Destroy(&_source->gameObject()); }
}  // namespace

BAudioManager* BAudioManager::Instance() {
    if (BAudioManager* live = instance.Get(); live && !live->gameObject().IsDestroyPending()) return live;
    SingletonScriptGenerator::Create<BAudioManager>();
    return instance.Get();
}

void BAudioManager::Awake() {
    musicSources.assign(maxMusicChannels, nullptr);
    if (BAudioManager* live = instance.Get(); live && live != this && !live->gameObject().IsDestroyPending()) {
        GetWorld().Destroy(this);
        return;
    }
    instance = this;
    instanceOwner = true;
    GetWorld().DontDestroyOnLoad(&gameObject());
    if (!healSound) healSound = engine::AudioClips::Load(HealSoundPath);
    menuWhooshIn = engine::AudioClips::Load(MenuWhooshInPath);
    menuWhooshOut = engine::AudioClips::Load(MenuWhooshOutPath);
}

void BAudioManager::Start() {
    ApplySwitch(AudioType::Music);
    ApplySwitch(AudioType::Sfx);
}

void BAudioManager::OnDestroy() {
    if (instanceOwner && instance.Get() == this) instance = nullptr;
}

void BAudioManager::CheckChannel(int _channel) const {
    SK_ASSERT(_channel >= 0 && _channel < maxMusicChannels, "music channel out of range");
}

AudioSource* BAudioManager::MusicSource(int _channel) const {
    CheckChannel(_channel);
    return Live(musicSources[static_cast<std::size_t>(_channel)]);
}

AudioSource* BAudioManager::IntroSource() const { return Live(currentSongIntroSource); }

AudioSource* BAudioManager::AmbienceSource() const { return Live(currentAmbienceSource); }

AudioSource* BAudioManager::CreateAndPlayAudio(Clip _clip, bool _loop, float _volume, float _pitch, bool _3DSound,
                                               const engine::Transform* _target, AudioType _type, double _delay) {
    if (!_clip) return nullptr;
    engine::GameObject* object = GetWorld().CreateObject(std::string(AudioTypeName(_type)) + " Audio Object");
    auto* marker = object->AddComponent<BAudioType>();
    marker->Type = _type;
    auto* source = object->AddComponent<AudioSource>();
    source->clip = _clip;
    source->volume = _volume;
    source->pitch = _pitch;
    if (_3DSound) {
        if (_target) {
            source->positional = true;
            source->maxDistance = MaxDistance3D;
            object->transform().SetPosition(_target->GetPosition());
        } else {
            engine::Log::Warning("You must provide a parenting Target for 3D Sounds");
        }
    }
    // An advert silences every sound, also one that starts while it plays.
    source->mute = SwitchOf(_type) || forcedMuteForAds;
    if (_loop) {
        source->loop = true;
        source->PlayScheduled(engine::Audio::DspTime() + _delay);
    } else {
        source->Play();
        marker->DestroyAfterRealtime(_clip->Length());
    }
    return source;
}

AudioSource* BAudioManager::PlayMusic(Clip _song, Clip _intro, float _introPercentToStartLoop, float _volume, int _channel,
                                      double _delay) {
    CheckChannel(_channel);
    if (_intro) {
        if (AudioSource* intro = Live(currentSongIntroSource)) {
            CancelFade(intro);
            intro->clip = _intro;
            intro->volume = _volume;
            intro->Play();
            // The reused intro lives as long as its new clip.
            intro->gameObject().GetComponent<BAudioType>()->DestroyAfterRealtime(_intro->Length());
        } else {
            currentSongIntroSource = CreateAndPlayAudio(_intro, false, _volume, 1.0f, false, nullptr, AudioType::Music, 0.0);
        }
        _delay = _intro->Length() * _introPercentToStartLoop;
    }
    engine::Ref<AudioSource>& slot = musicSources[static_cast<std::size_t>(_channel)];
    AudioSource* channel = Live(slot);
    if (!channel) {
        channel = CreateAndPlayAudio(_song, true, _volume, 1.0f, false, nullptr, AudioType::Music, _delay);
        if (channel) GetWorld().DontDestroyOnLoad(&channel->gameObject());
        slot = channel;
    } else {
        // A new song cancels a fade-out still running on the channel, so the channel keeps its source.
        CancelFade(channel);
        channel->clip = _song;
        channel->volume = _volume;
        channel->PlayScheduled(engine::Audio::DspTime() + _delay);
    }
    CurrentMusicDefaultVolume = _volume;
    return channel;
}

void BAudioManager::AdjustMusicVolume(float _volume, float _fadeTime, int _channel) {
    if (AudioSource* channel = MusicSource(_channel)) FadeVolume(channel, _volume, _fadeTime);
    if (AudioSource* intro = IntroSource()) FadeVolume(intro, _volume, _fadeTime);
}

void BAudioManager::PauseMusic(bool _pause, int _channel) {
    musicPaused = _pause;
    if (AudioSource* channel = MusicSource(_channel)) {
        if (_pause) channel->Pause();
        else channel->UnPause();
    }
}

void BAudioManager::StopMusic(float _fadeTime, int _channel) {
    AudioSource* channel = MusicSource(_channel);
    if (!channel) return;
    const engine::Ref<AudioSource> stopped = channel;
    const engine::Ref<BAudioManager> self = this;
    FadeOutAndDestroy(channel, _fadeTime, [self, stopped, _channel] {
        if (BAudioManager* manager = self.Get()) {
            engine::Ref<AudioSource>& slot = manager->musicSources[static_cast<std::size_t>(_channel)];
            if (slot == stopped) slot = nullptr;
        }
    });
}

void BAudioManager::StopIntroMusic() {
    if (AudioSource* intro = IntroSource()) DestroyObjectOf(intro);
    currentSongIntroSource = nullptr;
}

AudioSource* BAudioManager::PlayAmbience(Clip _clip, float _volume) {
    AudioSource* ambience = AmbienceSource();
    if (!ambience) {
        ambience = CreateAndPlayAudio(_clip, true, 1.0f, 1.0f, false, nullptr, AudioType::Sfx, 0.0);
        currentAmbienceSource = ambience;
    } else {
        // Restarting the bed cancels a fade-out still running on it.
        CancelFade(ambience);
        ambience->clip = _clip;
        ambience->Play();
    }
    if (ambience) ambience->volume = _volume;
    return ambience;
}

void BAudioManager::StopAmbience(float _fadeTime) {
    if (AudioSource* ambience = AmbienceSource()) FadeOutAndDestroy(ambience, _fadeTime);
}

void BAudioManager::ToggleMuteSound(AudioType _type) {
    bool& muted = _type == AudioType::Music ? MusicMuted : SfxMuted;
    muted = !muted;
    ApplySwitch(_type);
    SaveLoadManager::Save();
}

void BAudioManager::ForceMuteForAds(bool _mute) {
    forcedMuteForAds = _mute;
    if (_mute) {
        SetMuteOfKind(AudioType::Music, true);
        SetMuteOfKind(AudioType::Sfx, true);
    } else {
        ApplySwitch(AudioType::Music);
        ApplySwitch(AudioType::Sfx);
    }
}

void BAudioManager::PlayHealSound() {
    if (healSound) CreateAndPlayAudio(healSound, false, 1.0f, 1.0f, false, nullptr, AudioType::Sfx, 0.0);
}

AudioSource* BAudioManager::PlayMenuWhooshSFX(bool _in) {
    return CreateAndPlayAudio(_in ? menuWhooshIn : menuWhooshOut, false, 0.2f, 1.0f, false, nullptr, AudioType::Sfx, 0.0);
}

void BAudioManager::ApplySwitch(AudioType _type) { SetMuteOfKind(_type, SwitchOf(_type) || forcedMuteForAds); }

void BAudioManager::SetMuteOfKind(AudioType _type, bool _mute) {
    for (AudioSource* source : GetWorld().FindObjectsOfType<AudioSource>(true)) {
        const BAudioType* marker = source->gameObject().GetComponent<BAudioType>();
        if (marker && marker->Type == _type) source->mute = _mute;
    }
}

bool BAudioManager::IsStopping(const AudioSource* _source) const {
    const auto it = fades.find(_source->GetInstanceID());
    return it != fades.end() && it->second.stopping && it->second.routine.IsRunning();
}

void BAudioManager::FadeVolume(AudioSource* _source, float _to, float _seconds, std::function<void()> _done, bool _stopping) {
    // A sound on its way out keeps going out: only playing it again (or stopping it anew) holds it back.
    if (!_stopping && IsStopping(_source)) return;
    CancelFade(_source);
    if (_seconds <= 0.0f) {
        _source->volume = _to;
        if (_done) _done();
        return;
    }
    std::erase_if(fades, [](const auto& entry) { return !entry.second.routine.IsRunning(); });
    fades[_source->GetInstanceID()] = {StartRoutine(Fade(_source, _to, _seconds, std::move(_done))), _stopping};
}

void BAudioManager::CancelFade(const AudioSource* _source) {
    const auto it = fades.find(_source->GetInstanceID());
    if (it == fades.end()) return;
    StopRoutine(it->second.routine);
    fades.erase(it);
}

void BAudioManager::FadeOutAndDestroy(AudioSource* _source, float _seconds, std::function<void()> _then) {
    const engine::Ref<AudioSource> fading = _source;
    FadeVolume(
        _source, 0.0f, _seconds,
        [fading, then = std::move(_then)] {
            if (then) then();
            if (AudioSource* source = fading.Get()) DestroyObjectOf(source);
        },
        true);
}

engine::Routine BAudioManager::Fade(engine::Ref<AudioSource> _source, float _to, double _seconds, std::function<void()> _done) {
    const float from = _source->volume;
    const double start = engine::Time::RealtimeSinceStartup();
    double progress = 0.0;
    while (progress < 1.0) {
        co_await engine::NextFrame{};
        AudioSource* source = _source.Get();
        if (!source) co_return;
        progress = std::min(1.0, (engine::Time::RealtimeSinceStartup() - start) / _seconds);
        source->volume = engine::Lerp(from, _to, static_cast<float>(progress));
    }
    if (_done) _done();
}

}  // namespace game
