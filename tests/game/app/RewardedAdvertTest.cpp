/*
 * Checks that a rewarded advert hides and silences the game while it shows, puts everything back
 * before the caller's handler runs, and calls the handler that fits the outcome. A fake advert
 * service plays the provider, and Now takes a snapshot of the renderer, the watching flag and two
 * sounds to compare with the Normal and Hidden states. The mute settings are static, so the
 * destructor restores them for later tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/services/FakeRewardedAdService.h"
#include "engine/services/RuntimePlatform.h"
#include "game/app/RewardedAdvert.h"
#include "game/debug/BDebugOverlay.h"
#include "game/util/BAudioManager.h"
#include "game/util/Utilities.h"
#include "tests/support/WorldFixture.h"

using namespace game;

namespace {

// Draws nothing; it is there for its visible flag, which shows whether rendering was switched off.
class Dot : public engine::Renderer {
public:
    void Draw(engine::DrawList&, const engine::Camera2D&) const override {}
};

class RewardedAdvertTest : public testing_support::WorldFixture {
protected:
    RewardedAdvertTest() {
        AdMob::Reset();
        engine::RewardedAds::Install(fake);
        // Music on and effects muted is a mix on purpose: a restore that simply unmuted everything
        // would fail on the effect.
        BAudioManager::MusicMuted = false;
        BAudioManager::SfxMuted = true;
        dot = world->CreateObject("dot")->AddComponent<Dot>();
        // 4000 samples at 1000 a second in one channel make 4 seconds of silence.
        const auto clip = std::make_shared<const engine::AudioClip>("song", std::vector<std::int16_t>(4000), 1000, 1);
        BAudioManager* audio = BAudioManager::Instance();
        music = audio->PlayMusic(clip, nullptr, 0.0f, 1.0f);
        effect = audio->CreateAndPlayAudio(clip, true);
        // The entry names the platform the test runs on, so that the component finds settings for
        // it. The fake service is already installed by then, and the frame after it lets the
        // component start.
        world->CreateObject("AdMob")->AddComponent<AdMob>()->Platforms = {{engine::CurrentRuntimePlatform(), "app", "unit"}};
        StepFrames(1);
    }
    ~RewardedAdvertTest() override {
        BDebugOverlay::SkipAds = false;
        Utilities::EnableRenderingForAds();
        BAudioManager::SfxMuted = false;
        AdMob::Reset();
        engine::RewardedAds::Install(nullptr);
    }

    // What the game shows and plays right now.
    struct GameState {
        bool visible, watchingAd, musicMuted, effectMuted;
        bool operator==(const GameState&) const = default;
    };
    GameState Now() const { return {dot->visible, Utilities::WatchingAd, music->mute, effect->mute}; }
    // The effect is muted in both states, since the player's own setting mutes it before any
    // advert is shown.
    static constexpr GameState Normal{true, false, false, true};
    static constexpr GameState Hidden{false, true, true, true};

    std::shared_ptr<engine::FakeRewardedAdService> fake = std::make_shared<engine::FakeRewardedAdService>();
    Dot* dot;
    engine::Ref<engine::AudioSource> music, effect;
};

TEST_F(RewardedAdvertTest, HidesAndSilencesTheGameAndRestoresItBeforeEitherHandlerRuns) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        fake->SetLoaded(true);
        int handled = 0;
        GameState seenByHandler{};
        const auto handler = [&] {
            ++handled;
            // The snapshot is taken inside the handler, because a check after Show could not tell
            // whether the game came back before or after the call.
            seenByHandler = Now();
        };
        // The first argument handles a skip, the second a watched advert. Only the handler for the
        // expected outcome is given, so the other outcome would leave the count at 0.
        RewardedAdvert::Show(watched ? AdMob::Event{} : handler, watched ? handler : AdMob::Event{});
        EXPECT_TRUE(Now() == Hidden);
        EXPECT_TRUE(fake->IsShowing());
        watched ? fake->Reward() : fake->Close();
        StepFrames(1);
        EXPECT_EQ(handled, 1);
        EXPECT_TRUE(seenByHandler == Normal) << "a muted kind stays muted, the rest comes back";
        EXPECT_TRUE(Now() == Normal);
    }
}

TEST_F(RewardedAdvertTest, NoAdvertToShowRestoresAtOnceAndReportsASkip) {
    fake->SetLoaded(false);
    int skipped = 0, watched = 0;
    RewardedAdvert::Show([&] { ++skipped; }, [&] { ++watched; });
    // No frame has been stepped since Show, so the skip was reported within the call itself.
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(watched, 0);
    EXPECT_TRUE(Now() == Normal);
}

TEST_F(RewardedAdvertTest, TheDebugSkipGrantsTheRewardWithoutAnAdvertOrHidingTheGame) {
    BDebugOverlay::SkipAds = true;
    // An advert is ready, so the count of 0 shows below comes from the debug switch and not from a
    // lack of adverts.
    fake->SetLoaded(true);
    int skipped = 0, watched = 0;
    RewardedAdvert::Show([&] { ++skipped; }, [&] {
        ++watched;
        EXPECT_TRUE(Now() == Normal);
    });
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(fake->shows, 0);
    EXPECT_FALSE(AdMob::isPlaying);
}

}  // namespace
