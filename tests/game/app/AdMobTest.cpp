#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"
#include "engine/services/FakeRewardedAdService.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Network.h"
#include "engine/services/RuntimePlatform.h"
#include "game/app/AdMob.h"
#include "tests/engine/ui/UiScene.h"

using namespace game;
using engine::FakeRewardedAdService;
using engine::RuntimePlatform;

namespace {

// Every test starts from a wrapper that knows nothing and a fresh service of the test's choice.
class AdMobTest : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        AdMob::Reset();
        engine::RewardedAds::Install(fake);
    }
    void TearDown() override {
        AdMob::Reset();
        engine::RewardedAds::Install(nullptr);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        UiScene::TearDown();
    }

    AdMob* StartWrapper(std::vector<Platform> _platforms = {{engine::CurrentRuntimePlatform(), "app-id", "unit-id"}}) {
        AdMob* wrapper = world->CreateObject("AdMob")->AddComponent<AdMob>();
        wrapper->Platforms = std::move(_platforms);
        StepFrames(1);
        return wrapper;
    }
    // Callbacks that count into this test's tallies.
    AdMob::Event CountClosed() { return [this] { ++closed; }; }
    AdMob::Event CountRewarded() { return [this] { ++rewarded; }; }

    std::shared_ptr<FakeRewardedAdService> fake = std::make_shared<FakeRewardedAdService>();
    int closed = 0;
    int rewarded = 0;
};

TEST_F(AdMobTest, StartsTheServiceWithTheRunningPlatformsIdsAndRequestsAChildDirectedAdvert) {
    const RuntimePlatform running = engine::CurrentRuntimePlatform();
    const RuntimePlatform other = running == RuntimePlatform::Android ? RuntimePlatform::IPhonePlayer : RuntimePlatform::Android;
    struct Case {
        const char* name;
        std::vector<Platform> platforms;
        std::vector<std::string> initializedWith;
        std::string loadedFor;  // empty: no request
    };
    const Case cases[] = {
        {"first matching entry", {{other, "other-app", "other-unit"}, {running, "app", "unit"}, {running, "late", "late"}}, {"app"}, "unit"},
        {"no entry for this platform", {{other, "other-app", "other-unit"}}, {"unexpected_platform"}, "unexpected_platform"},
        {"empty ids", {{running, "", ""}}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdMob::Reset();
        fake = std::make_shared<FakeRewardedAdService>();
        engine::RewardedAds::Install(fake);
        AdMob* wrapper = StartWrapper(c.platforms);
        EXPECT_EQ(AdMob::Instance(), wrapper);
        EXPECT_EQ(fake->initializedWith, c.initializedWith);
        EXPECT_EQ(fake->pauseAppWhileShowing, c.initializedWith.empty() ? std::nullopt : std::optional<bool>(true));
        if (c.loadedFor.empty()) {
            EXPECT_TRUE(fake->loads.empty());
        } else {
            ASSERT_EQ(fake->loads.size(), 1u);
            EXPECT_EQ(fake->loads[0].adUnitId, c.loadedFor);
            EXPECT_TRUE(fake->loads[0].request.childDirected);
        }
        world->Destroy(&wrapper->gameObject());
        StepFrames(1);
    }
}

TEST_F(AdMobTest, WithNoAdvertLoadedTheCloseCallbackRunsAtOnce) {
    fake->failLoadsWith = "no fill";
    StartWrapper();
    EXPECT_FALSE(AdMob::isReady());
    AdMob::ShowAd(CountClosed(), CountRewarded());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_FALSE(AdMob::isPlaying);
    EXPECT_EQ(fake->shows, 0);
    AdMob::ShowAd(nullptr, nullptr);  // empty callbacks are allowed
    StepFrames(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdMobTest, CallbacksRunOneFrameAfterTheServiceEventAndTheNextAdvertIsRequested) {
    struct Case {
        const char* name;
        bool reward;
        int closed, rewarded;
    };
    for (const Case& c : {Case{"closed", false, 1, 0}, Case{"rewarded", true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        closed = rewarded = 0;
        AdMob::Reset();
        fake = std::make_shared<FakeRewardedAdService>();
        engine::RewardedAds::Install(fake);
        StartWrapper();
        ASSERT_TRUE(AdMob::isReady());
        AdMob::ShowAd(CountClosed(), CountRewarded());
        EXPECT_TRUE(AdMob::isPlaying);
        EXPECT_TRUE(fake->IsShowing());
        StepFrames(3);
        EXPECT_TRUE(AdMob::isPlaying) << "until the service reports the end";

        engine::LogCapture log;
        c.reward ? fake->Reward() : fake->Close();
        EXPECT_FALSE(AdMob::isPlaying);
        EXPECT_TRUE(log.Contains(c.reward ? "OnAdRewarded" : "OnAdClosed"));
        EXPECT_EQ(fake->loads.size(), 2u) << "the next advert is requested at once";
        EXPECT_EQ(closed + rewarded, 0) << "never inside the service's event";
        StepFrames(1);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(rewarded, c.rewarded);
        StepFrames(3);
        EXPECT_EQ(closed + rewarded, 1);
    }
}

TEST_F(AdMobTest, ShowAdTwiceBeforeACloseKeepsOnlyTheSecondPair) {
    StartWrapper();
    int firstClosed = 0, firstRewarded = 0;
    AdMob::ShowAd([&] { ++firstClosed; }, [&] { ++firstRewarded; });
    fake->SetLoaded(true);
    AdMob::ShowAd(CountClosed(), CountRewarded());
    fake->Close();
    fake->Reward();
    StepFrames(2);
    EXPECT_EQ(firstClosed + firstRewarded, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1) << "every event of the service is forwarded, none suppressed";
}

TEST_F(AdMobTest, AFailedLoadIsLoggedAndNotRetriedUntilTheNextAdvertEnds) {
    fake->failLoadsWith = "no fill";
    engine::LogCapture log;
    StartWrapper();
    EXPECT_TRUE(log.Contains("OnAdFailedToLoad: no fill"));
    StepFrames(30);
    EXPECT_EQ(fake->loads.size(), 1u);
    fake->failLoadsWith.reset();
    fake->Close();
    EXPECT_EQ(fake->loads.size(), 2u);
    EXPECT_TRUE(AdMob::isReady());
}

TEST_F(AdMobTest, EachEventReachesItsCallbackOnceWhateverBecomesOfTheWrappers) {
    AdMob* first = StartWrapper();
    AdMob* second = StartWrapper();
    EXPECT_EQ(AdMob::Instance(), second);
    AdMob::ShowAd(CountClosed(), CountRewarded());
    world->Destroy(&first->gameObject());
    world->Destroy(&second->gameObject());
    StepFrames(1);
    EXPECT_EQ(AdMob::Instance(), nullptr);
    fake->Reward();
    StepFrames(2);
    EXPECT_EQ(rewarded, 1) << "an advert on screen when its wrapper goes still reports to its caller";
    EXPECT_EQ(closed, 0);
}

TEST_F(AdMobTest, HoldsTheWorldsSoundWhileAnAdvertPlays) {
    engine::Audio::InstallBackend(std::make_unique<engine::SilentAudioBackend>());
    const auto clip = std::make_shared<const engine::AudioClip>("loop", std::vector<std::int16_t>(4000), 1000, 1);
    auto playing = [&](const char* _name) {
        auto* source = world->CreateObject(_name)->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->loop = true;
        source->Play();
        return source;
    };
    engine::AudioSource* music = playing("music");
    engine::AudioSource* pausedByGame = playing("paused by the game");
    pausedByGame->Pause();
    StartWrapper();
    StepFrames(1);
    ASSERT_TRUE(music->IsPlaying());

    AdMob::ShowAd(CountClosed(), CountRewarded());
    StepFrames(1);
    EXPECT_FALSE(music->IsPlaying());
    engine::AudioSource* startedDuringAdvert = playing("started during the advert");
    StepFrames(1);
    EXPECT_FALSE(startedDuringAdvert->IsPlaying());

    fake->Close();
    StepFrames(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(startedDuringAdvert->IsPlaying());
    EXPECT_FALSE(pausedByGame->IsPlaying()) << "a sound paused by someone else stays paused";
    engine::Audio::InstallBackend(nullptr);
}

// The wrapper over the desktop's own advert service, driven frame by frame like a player would.
TEST_F(AdMobTest, LocalAdvertsReportTheirEndingThroughTheWrapper) {
    world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
    struct Case {
        const char* name;
        bool online;
        bool closeEarly;
        int closed, rewarded;
    };
    const Case cases[] = {
        {"offline: nothing loads", false, false, 1, 0},
        {"watched to the end", true, false, 0, 1},
        {"closed early", true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed = rewarded = 0;
        AdMob::Reset();
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(c.online));
        auto service = std::make_shared<engine::LocalAdvertService>(engine::LocalAdvertSettings{.adUnitId = "unit-id", .advertSeconds = 2.0f});
        engine::RewardedAds::Install(service);
        AdMob* wrapper = StartWrapper();
        StepFrames(2);
        EXPECT_EQ(AdMob::isReady(), c.online);

        AdMob::ShowAd(CountClosed(), CountRewarded());
        if (c.online) {
            ASSERT_NE(service->ShownCard(), nullptr);
            StepSeconds(1.0);
            EXPECT_TRUE(AdMob::isPlaying);
            if (c.closeEarly) Tap(service->ShownCard()->CloseControlScreenRect().Center());
        }
        StepSeconds(2.0);
        EXPECT_FALSE(AdMob::isPlaying);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(AdMob::isReady(), c.online) << "the next advert is loaded after each one";
        world->Destroy(&wrapper->gameObject());
        StepFrames(1);
    }
}

}  // namespace
