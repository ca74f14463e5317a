#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/util/BAudioType.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// Plays every sound of the game: one-shot effects, looping music on two channels with an optional
// intro, a looping ambience bed and a few fixed sounds. Every sound gets its own short-lived object
// with a BAudioType marker, so the two mute switches reach all playing sounds at once. One live
// instance, on the persistent "GameManager" object; fades run on real time.
class BAudioManager : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Where content registers the fixed sounds.
    static constexpr std::string_view HealSoundPath = "Audio/SFX/heal";
    static constexpr std::string_view MenuWhooshInPath = "Audio/SFX/menu-whoosh-in";
    static constexpr std::string_view MenuWhooshOutPath = "Audio/SFX/menu-whoosh-out";
    static constexpr int maxMusicChannels = 2;
    // Positional sounds fall silent 30 units from the listener, in the units the game's tuning was
    // made in: one of them is 100 of our world units (design pixels), so 30 units are 3000 pixels.
    static constexpr float MaxDistance3D = 30.0f * 100.0f;

    // The live instance, made on the "GameManager" object when there is none.
    static BAudioManager* Instance();

    static inline Clip healSound;
    // The mute switches, saved with the progress record.
    static inline bool MusicMuted = false;
    static inline bool SfxMuted = false;

    Clip menuWhooshIn;
    Clip menuWhooshOut;
    // Volume of the last PlayMusic.
    float CurrentMusicDefaultVolume = 0.0f;

    // Makes a sound object of the kind and plays the clip on it: a loop starts _delay seconds from
    // now on the audio clock and lives until stopped; a one-shot starts now and its object goes
    // once the clip's length has passed in real time. A 3D sound is heard from the target's
    // position. Null (and nothing made) without a clip.
    engine::AudioSource* CreateAndPlayAudio(Clip _clip, bool _loop = false, float _volume = 1.0f, float _pitch = 1.0f,
                                            bool _3DSound = false, const engine::Transform* _target = nullptr,
                                            AudioType _type = AudioType::Sfx, double _delay = 0.0);
    // Plays the song looped on the channel. With an intro, the intro plays first and the loop
    // starts once _introPercentToStartLoop of the intro has played. Returns the channel's source.
    engine::AudioSource* PlayMusic(Clip _song, Clip _intro, float _introPercentToStartLoop, float _volume, int _channel = 0,
                                   double _delay = 0.0);
    // Fades the channel's source and the intro to _volume over _fadeTime real seconds.
    void AdjustMusicVolume(float _volume, float _fadeTime, int _channel = 0);
    void PauseMusic(bool _pause, int _channel = 0);
    // Fades the channel out over _fadeTime real seconds, then removes its source and empties it;
    // with no fade, at once.
    void StopMusic(float _fadeTime, int _channel = 0);
    void StopIntroMusic();
    // Plays the clip as the looping ambience bed (an effect), reusing the bed if there is one.
    engine::AudioSource* PlayAmbience(Clip _clip, float _volume);
    void StopAmbience(float _fadeTime);
    // Flips the kind's switch, applies it to every sound of that kind and saves.
    void ToggleMuteSound(AudioType _type);
    // True silences every sound while an advert plays; false gives every sound its kind's switch back.
    void ForceMuteForAds(bool _mute);
    void PlayHealSound();
    engine::AudioSource* PlayMenuWhooshSFX(bool _in);

    // The channel's source, or null for an empty channel.
    engine::AudioSource* MusicSource(int _channel) const;
    engine::AudioSource* IntroSource() const;
    engine::AudioSource* AmbienceSource() const;
    bool MusicPaused() const { return musicPaused; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool SwitchOf(AudioType _type) { return _type == AudioType::Music ? MusicMuted : SfxMuted; }
    void ApplySwitch(AudioType _type);
    void SetMuteOfKind(AudioType _type, bool _mute);
    void CheckChannel(int _channel) const;
    // Fades the source's volume over real time, then runs _done; a newer fade of the same
    // source replaces this one, except that nothing but another stop replaces a stopping fade.
    void FadeVolume(engine::AudioSource* _source, float _to, float _seconds, std::function<void()> _done = {},
                    bool _stopping = false);
    void CancelFade(const engine::AudioSource* _source);
    bool IsStopping(const engine::AudioSource* _source) const;
    void FadeOutAndDestroy(engine::AudioSource* _source, float _seconds, std::function<void()> _then = {});
    static engine::Routine Fade(engine::Ref<engine::AudioSource> _source, float _to, double _seconds, std::function<void()> _done);

    static inline engine::Ref<BAudioManager> instance;

    std::vector<engine::Ref<engine::AudioSource>> musicSources;
    engine::Ref<engine::AudioSource> currentSongIntroSource;
    engine::Ref<engine::AudioSource> currentAmbienceSource;
    bool musicPaused = false;
    bool instanceOwner = false;
    bool forcedMuteForAds = false;
    struct RunningFade {
        engine::RoutineHandle routine;
        bool stopping = false;
    };
    // By the instance id of the source being faded.
    std::unordered_map<std::uint64_t, RunningFade> fades;
};

}  // namespace game
