#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/util/BAudioManager.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

using namespace game;
using engine::AudioSource;

namespace {

std::shared_ptr<const engine::AudioClip> ClipOf(double _seconds) {
    constexpr int Rate = 1000;
    return std::make_shared<const engine::AudioClip>("test", std::vector<std::int16_t>(static_cast<std::size_t>(_seconds * Rate)),
                                                     Rate, 1);
}

class BAudioManagerTest : public testing_support::WorldFixture {
protected:
    BAudioManagerTest() {
        auto made = std::make_unique<engine::SilentAudioBackend>();
        mixer = made.get();
        engine::Audio::InstallBackend(std::move(made));
        manager = BAudioManager::Instance();
        StepFrames(1);
    }
    ~BAudioManagerTest() override {
        engine::Audio::InstallBackend(nullptr);
    }

    // What a player hears from the source: 0 when it is muted, paused, not started or gone.
    float Heard(const engine::Ref<AudioSource>& _source) const {
        return _source ? mixer->AudibleGain(_source->Voice()) : 0.0f;
    }

    engine::SilentAudioBackend* mixer;
    BAudioManager* manager;
    testing_support::SaveCountingStore store;
    BAudioManager::Clip song = ClipOf(4.0);
    BAudioManager::Clip effect = ClipOf(3.0);
};

TEST_F(BAudioManagerTest, LivesOnThePersistentGameManagerObject) {
    EXPECT_EQ(manager->gameObject().tag, "GameManager");
    EXPECT_TRUE(world->IsPersistent(&manager->gameObject()));
    EXPECT_EQ(BAudioManager::Instance(), manager);
}

TEST_F(BAudioManagerTest, MutingAKindWhileItPlaysSilencesItAtOnceAndSaves) {
    const engine::Ref<AudioSource> music = manager->PlayMusic(song, nullptr, 0.0f, 0.7f);
    const engine::Ref<AudioSource> sfx = manager->CreateAndPlayAudio(effect);
    StepFrames(1);
    ASSERT_FLOAT_EQ(Heard(music), 0.7f);

    manager->ToggleMuteSound(AudioType::Music);
    EXPECT_TRUE(BAudioManager::MusicMuted);
    EXPECT_TRUE(music->mute);
    EXPECT_EQ(store.saves, 1);
    StepFrames(1);
    EXPECT_EQ(Heard(music), 0.0f);
    EXPECT_FLOAT_EQ(Heard(sfx), 1.0f);

    manager->ToggleMuteSound(AudioType::Music);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Heard(music), 0.7f);
    EXPECT_EQ(store.saves, 2);
}

TEST_F(BAudioManagerTest, NewSoundOfAMutedKindStartsMuted) {
    for (AudioType kind : {AudioType::Music, AudioType::Sfx}) {
        SCOPED_TRACE(AudioTypeName(kind));
        manager->ToggleMuteSound(kind);
        const AudioType other = kind == AudioType::Music ? AudioType::Sfx : AudioType::Music;
        const engine::Ref<AudioSource> muted = manager->CreateAndPlayAudio(effect, true, 1.0f, 1.0f, false, nullptr, kind);
        const engine::Ref<AudioSource> audible = manager->CreateAndPlayAudio(effect, true, 1.0f, 1.0f, false, nullptr, other);
        StepFrames(1);
        EXPECT_EQ(Heard(muted), 0.0f);
        EXPECT_FLOAT_EQ(Heard(audible), 1.0f);
        manager->ToggleMuteSound(kind);
    }
    manager->ToggleMuteSound(AudioType::Music);
    const engine::Ref<AudioSource> song2 = manager->PlayMusic(song, nullptr, 0.0f, 0.5f, 1);
    StepFrames(1);
    EXPECT_TRUE(song2->mute);
    EXPECT_EQ(Heard(song2), 0.0f);
}

TEST_F(BAudioManagerTest, AfterAnAdvertAMutedKindStaysMutedAndTheOtherIsHeardAgain) {
    manager->ToggleMuteSound(AudioType::Music);
    const engine::Ref<AudioSource> music = manager->PlayMusic(song, nullptr, 0.0f, 0.7f);
    const engine::Ref<AudioSource> ambience = manager->PlayAmbience(effect, 0.4f);

    manager->ForceMuteForAds(true);
    // A sound that starts while the advert plays is silenced too.
    const engine::Ref<AudioSource> during = manager->CreateAndPlayAudio(ClipOf(10.0));
    StepFrames(1);
    EXPECT_EQ(Heard(music), 0.0f);
    EXPECT_EQ(Heard(ambience), 0.0f);
    EXPECT_EQ(Heard(during), 0.0f);

    manager->ForceMuteForAds(false);
    StepFrames(1);
    EXPECT_EQ(Heard(music), 0.0f);
    EXPECT_FLOAT_EQ(Heard(ambience), 0.4f);
    EXPECT_FLOAT_EQ(Heard(during), 1.0f);
    EXPECT_TRUE(BAudioManager::MusicMuted);
    EXPECT_FALSE(BAudioManager::SfxMuted);
}

TEST_F(BAudioManagerTest, StopMusicWithoutFadeEmptiesTheChannelAtOnceAndTheNextSongGetsANewSource) {
    const engine::Ref<AudioSource> first = manager->PlayMusic(song, nullptr, 0.0f, 0.7f);
    manager->StopMusic(0.0f);
    EXPECT_EQ(manager->MusicSource(0), nullptr);

    const engine::Ref<AudioSource> second = manager->PlayMusic(song, nullptr, 0.0f, 0.7f);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(manager->MusicSource(0), second.Get());
    StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(Heard(second), 0.7f);
}

TEST_F(BAudioManagerTest, StopMusicFadesOnRealTimeThenRemovesTheSource) {
    engine::Time::SetTimeScale(0.0f);
    const engine::Ref<AudioSource> music = manager->PlayMusic(song, nullptr, 0.0f, 0.8f);
    manager->StopMusic(1.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(music->volume, 0.4f, 0.02f);
    EXPECT_EQ(manager->MusicSource(0), music.Get());
    // A volume change cannot hold back a song on its way out.
    manager->AdjustMusicVolume(0.7f, 0.2f);
    StepSeconds(0.55);
    EXPECT_FALSE(music);
    EXPECT_EQ(manager->MusicSource(0), nullptr);
}

TEST_F(BAudioManagerTest, NewSongDuringAFadeOutKeepsTheChannelPlaying) {
    const engine::Ref<AudioSource> music = manager->PlayMusic(song, nullptr, 0.0f, 0.8f);
    manager->StopMusic(1.0f);
    StepSeconds(0.5);
    const auto next = ClipOf(6.0);
    EXPECT_EQ(manager->PlayMusic(next, nullptr, 0.0f, 0.6f), music.Get());
    StepSeconds(2.0);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->clip, next);
    EXPECT_FLOAT_EQ(Heard(music), 0.6f);
}

TEST_F(BAudioManagerTest, OneShotObjectIsGoneAfterItsClipsLengthAlsoWhileTimeIsFrozen) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        const engine::Ref<AudioSource> shot = manager->CreateAndPlayAudio(ClipOf(0.5), false, 0.5f);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->gameObject().name, "Sfx Audio Object");
        StepSeconds(0.45);
        EXPECT_TRUE(shot);
        EXPECT_TRUE(shot->IsPlaying());
        StepSeconds(0.1);
        EXPECT_FALSE(shot);
    }
}

TEST_F(BAudioManagerTest, IntroPlaysFirstAndTheLoopStartsAtItsShareOfTheIntro) {
    const auto intro = ClipOf(2.0);
    const engine::Ref<AudioSource> loop = manager->PlayMusic(song, intro, 0.75f, 0.6f);
    const engine::Ref<AudioSource> introSource = manager->IntroSource();
    ASSERT_TRUE(introSource);
    EXPECT_EQ(introSource->gameObject().name, "Music Audio Object");
    StepSeconds(1.4);
    EXPECT_FLOAT_EQ(Heard(introSource), 0.6f);
    EXPECT_EQ(Heard(loop), 0.0f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Heard(loop), 0.6f);
    EXPECT_NEAR(loop->GetTime(), 0.1, 0.02);
    StepSeconds(0.5);
    EXPECT_FALSE(introSource);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_FLOAT_EQ(manager->CurrentMusicDefaultVolume, 0.6f);
}

TEST_F(BAudioManagerTest, ReusedIntroLivesAsLongAsItsNewClip) {
    manager->PlayMusic(song, ClipOf(1.0), 1.0f, 0.6f);
    const engine::Ref<AudioSource> intro = manager->IntroSource();
    StepSeconds(0.5);
    manager->PlayMusic(song, ClipOf(1.0), 1.0f, 0.6f);
    EXPECT_EQ(manager->IntroSource(), intro.Get());
    StepSeconds(0.9);
    EXPECT_TRUE(intro);
    StepSeconds(0.2);
    EXPECT_FALSE(intro);
}

TEST_F(BAudioManagerTest, AdjustMusicVolumeFadesChannelAndIntroOnRealTime) {
    engine::Time::SetTimeScale(0.0f);
    const engine::Ref<AudioSource> loop = manager->PlayMusic(song, ClipOf(3.0), 1.0f, 0.2f);
    const engine::Ref<AudioSource> intro = manager->IntroSource();
    manager->AdjustMusicVolume(1.0f, 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(loop->volume, 0.6f, 0.03f);
    EXPECT_NEAR(intro->volume, 0.6f, 0.03f);
    // A newer fade takes over from the one running.
    manager->AdjustMusicVolume(0.0f, 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(loop->volume, 0.0f);
    EXPECT_EQ(intro->volume, 0.0f);
}

TEST_F(BAudioManagerTest, PauseMusicHoldsTheChannelAndRemembersTheRequest) {
    const engine::Ref<AudioSource> music = manager->PlayMusic(song, nullptr, 0.0f, 0.7f, 1);
    StepSeconds(0.5);
    manager->PauseMusic(true, 1);
    EXPECT_TRUE(manager->MusicPaused());
    StepSeconds(1.0);
    EXPECT_EQ(Heard(music), 0.0f);
    manager->PauseMusic(false, 1);
    EXPECT_FALSE(manager->MusicPaused());
    StepFrames(1);
    EXPECT_FLOAT_EQ(Heard(music), 0.7f);
    EXPECT_NEAR(music->GetTime(), 0.5 + 1.0 / 60.0, 0.01);
}

TEST_F(BAudioManagerTest, AmbienceIsOneReusedLoopThatStopAmbienceFadesAway) {
    const engine::Ref<AudioSource> bed = manager->PlayAmbience(effect, 0.4f);
    ASSERT_TRUE(bed);
    EXPECT_TRUE(bed->loop);
    EXPECT_EQ(bed->gameObject().name, "Sfx Audio Object");
    const auto other = ClipOf(5.0);
    EXPECT_EQ(manager->PlayAmbience(other, 0.1f), bed.Get());
    EXPECT_EQ(bed->clip, other);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Heard(bed), 0.1f);

    manager->StopAmbience(0.5f);
    StepSeconds(0.25);
    // Restarting the bed mid-fade keeps it.
    manager->PlayAmbience(other, 0.3f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Heard(bed), 0.3f);

    manager->StopAmbience(0.5f);
    StepSeconds(0.6);
    EXPECT_FALSE(bed);
    EXPECT_EQ(manager->AmbienceSource(), nullptr);
}

TEST_F(BAudioManagerTest, FixedSoundsPlayAsEffectsAtTheirVolumes) {
    BAudioManager::healSound = ClipOf(1.0);
    manager->menuWhooshIn = ClipOf(0.4);
    manager->menuWhooshOut = ClipOf(0.3);
    manager->PlayHealSound();
    const auto heal = world->FindObjectsOfType<AudioSource>();
    ASSERT_EQ(heal.size(), 1u);
    EXPECT_EQ(heal[0]->clip, BAudioManager::healSound);
    EXPECT_EQ(heal[0]->volume, 1.0f);

    for (bool in : {true, false}) {
        SCOPED_TRACE(in);
        AudioSource* whoosh = manager->PlayMenuWhooshSFX(in);
        ASSERT_NE(whoosh, nullptr);
        EXPECT_EQ(whoosh->clip, in ? manager->menuWhooshIn : manager->menuWhooshOut);
        EXPECT_FLOAT_EQ(whoosh->volume, 0.2f);
        EXPECT_EQ(whoosh->gameObject().GetComponent<BAudioType>()->Type, AudioType::Sfx);
    }
    BAudioManager::healSound = nullptr;
}

TEST_F(BAudioManagerTest, FixedSoundsComeFromTheirResourcePaths) {
    const auto heal = ClipOf(1.0), in = ClipOf(0.4), out = ClipOf(0.3);
    engine::AudioClips::Register(std::string(BAudioManager::HealSoundPath), heal);
    engine::AudioClips::Register(std::string(BAudioManager::MenuWhooshInPath), in);
    engine::AudioClips::Register(std::string(BAudioManager::MenuWhooshOutPath), out);
    BAudioManager::healSound = nullptr;
    world.reset();
    world = std::make_unique<engine::World>();
    BAudioManager* fresh = BAudioManager::Instance();
    EXPECT_EQ(BAudioManager::healSound, heal);
    EXPECT_EQ(fresh->menuWhooshIn, in);
    EXPECT_EQ(fresh->menuWhooshOut, out);
    BAudioManager::healSound = nullptr;
}

TEST_F(BAudioManagerTest, ThreeDSoundIsHeardFromItsTargetAndWithoutOneWarnsAndPlaysFlat) {
    engine::GameObject* target = world->CreateObject("enemy");
    target->transform().SetPosition({1200.0f, 300.0f});
    AudioSource* placed = manager->CreateAndPlayAudio(effect, false, 1.0f, 1.0f, true, &target->transform());
    EXPECT_TRUE(placed->positional);
    EXPECT_EQ(placed->maxDistance, 3000.0f);
    EXPECT_EQ(placed->transform().GetPosition(), (engine::Vec2{1200.0f, 300.0f}));
    StepFrames(1);
    EXPECT_NEAR(Heard(placed), 1.0f - (std::hypot(1200.0f, 300.0f) - placed->minDistance) / (3000.0f - placed->minDistance), 1e-4);

    engine::LogCapture log;
    AudioSource* flat = manager->CreateAndPlayAudio(effect, false, 1.0f, 1.0f, true, nullptr);
    EXPECT_TRUE(log.Contains("You must provide a parenting Target for 3D Sounds"));
    EXPECT_FALSE(flat->positional);
}

TEST_F(BAudioManagerTest, SecondManagerRemovesItselfAndTheFirstStaysLive) {
    const engine::Ref<AudioSource> music = manager->PlayMusic(song, nullptr, 0.0f, 0.7f);
    world->DestroyNonPersistentNow();
    BAudioManager* second = world->CreateObject("later scene")->AddComponent<BAudioManager>();
    const engine::Ref<BAudioManager> secondRef = second;
    StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(BAudioManager::Instance(), manager);
    EXPECT_EQ(manager->MusicSource(0), music.Get());
    EXPECT_FLOAT_EQ(Heard(music), 0.7f);
}

TEST_F(BAudioManagerTest, StartAppliesTheSwitchesToSoundsAlreadyPlaying) {
    BAudioManager::SfxMuted = true;
    world.reset();
    world = std::make_unique<engine::World>();
    engine::GameObject* sound = world->CreateObject("authored sound");
    sound->AddComponent<BAudioType>()->Type = AudioType::Sfx;
    const engine::Ref<AudioSource> source = sound->AddComponent<AudioSource>();
    source->clip = effect;
    source->Play();
    BAudioManager::Instance();
    StepFrames(1);
    EXPECT_TRUE(source->mute);
    EXPECT_EQ(Heard(source), 0.0f);
}

}  // namespace
