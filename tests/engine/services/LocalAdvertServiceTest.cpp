#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Network.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {

// A network whose link and probe the test decides: the probe answers with _pingTime, or never
// when _pingAnswers is false.
class ScriptedNetwork : public NetworkService {
public:
    ScriptedNetwork(NetworkReachability _reach, bool _pingAnswers, int _pingTime)
        : reach(_reach), answers(_pingAnswers), time(_pingTime) {}
    NetworkReachability Reachability() const override { return reach; }
    std::shared_ptr<Ping> StartPing(const std::string& _address) override {
        pinged.push_back(_address);
        return std::make_shared<Answer>(answers, time);
    }
    std::vector<std::string> pinged;

private:
    struct Answer : Ping {
        Answer(bool _done, int _time) : done(_done), time(_time) {}
        bool IsDone() const override { return done; }
        int Time() const override { return time; }
        bool done;
        int time;
    };
    NetworkReachability reach;
    bool answers;
    int time;
};

constexpr const char* Unit = "desktop-rewarded";

class LocalAdvertServiceTest : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        world->CreateObject("Camera")->AddComponent<Camera2D>();
    }
    void TearDown() override {
        Network::Install(std::make_unique<FixedNetwork>(false));
        Time::SetTimeScale(1.0f);
        UiScene::TearDown();
    }

    std::unique_ptr<LocalAdvertService> MakeService(LocalAdvertSettings _settings) {
        auto service = std::make_unique<LocalAdvertService>(std::move(_settings));
        service->Initialize("desktop-app");
        service->OnAdFailedToLoad.Add([this](const std::string& _message) { failures.push_back(_message); });
        service->OnAdClosed.Add([this] { ++closed; });
        service->OnAdRewarded.Add([this] { ++rewarded; });
        return service;
    }
    // A service with an advert on screen.
    std::unique_ptr<LocalAdvertService> ShowingService(float _seconds) {
        auto service = MakeService({.adUnitId = Unit, .forceLoaded = true, .advertSeconds = _seconds});
        service->LoadAd({}, Unit);
        StepFrames(1);
        service->Show();
        return service;
    }
    void TapCloseOf(const LocalAdvertService& _service) {
        const Rect close = _service.ShownCard()->CloseControlScreenRect();
        Tap(close.Center());
    }

    std::vector<std::string> failures;
    int closed = 0;
    int rewarded = 0;
};

TEST_F(LocalAdvertServiceTest, LoadsOnlyWhenOnlineOrForcedAndAnswersOnALaterFrame) {
    struct Case {
        const char* name;
        NetworkReachability reach;
        bool pingAnswers;
        int pingTime;
        bool forceLoaded;
        std::string adUnit;
        bool loaded;
        std::string failure;
    };
    const Case cases[] = {
        {"online", NetworkReachability::ViaLocalAreaNetwork, true, 12, false, Unit, true, ""},
        {"no link", NetworkReachability::NotReachable, true, 12, false, Unit, false, "no network connection"},
        {"link but the probe fails", NetworkReachability::ViaCarrierDataNetwork, true, -1, false, Unit, false,
         "could not be reached"},
        {"probe never answers", NetworkReachability::ViaLocalAreaNetwork, false, 0, false, Unit, false, "in time"},
        {"forced while offline", NetworkReachability::NotReachable, true, -1, true, Unit, true, ""},
        {"another ad unit", NetworkReachability::ViaLocalAreaNetwork, true, 12, true, "unexpected_platform", false,
         "no fill for ad unit 'unexpected_platform'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        Network::Install(std::make_unique<ScriptedNetwork>(c.reach, c.pingAnswers, c.pingTime));
        auto service = MakeService({.adUnitId = Unit, .pingAddress = "probe:443", .loadTimeoutSeconds = 0.5f, .forceLoaded = c.forceLoaded});
        service->LoadAd({.childDirected = true}, c.adUnit);
        EXPECT_FALSE(service->IsLoaded()) << "a load never finishes inside the call";
        EXPECT_TRUE(failures.empty());
        StepSeconds(0.6);
        EXPECT_EQ(service->IsLoaded(), c.loaded);
        if (c.failure.empty()) {
            EXPECT_TRUE(failures.empty());
        } else {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_NE(failures[0].find(c.failure), std::string::npos) << failures[0];
        }
    }
}

TEST_F(LocalAdvertServiceTest, AnUninitialisedServiceLoadsNothing) {
    Network::Install(std::make_unique<FixedNetwork>(true));
    LocalAdvertService service({.adUnitId = Unit});
    int failed = 0;
    service.OnAdFailedToLoad.Add([&](const std::string&) { ++failed; });
    service.LoadAd({}, Unit);
    StepFrames(2);
    EXPECT_FALSE(service.IsLoaded());
    EXPECT_EQ(failed, 1);
}

TEST_F(LocalAdvertServiceTest, EveryShownAdvertReportsExactlyOneEnding) {
    struct Case {
        const char* name;
        double closeAfterSeconds;  // negative: watch it through
        int closed, rewarded;
    };
    const Case cases[] = {{"watched to the end", -1.0, 0, 1}, {"closed early", 1.0, 1, 0}, {"closed at once", 0.0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closed = rewarded = 0;
        auto service = ShowingService(2.0f);
        ASSERT_NE(service->ShownCard(), nullptr);
        EXPECT_FALSE(service->IsLoaded()) << "the shown advert is used up";
        if (c.closeAfterSeconds >= 0.0) {
            StepSeconds(c.closeAfterSeconds);
            EXPECT_EQ(closed + rewarded, 0) << "ended before the viewer did anything";
            TapCloseOf(*service);
        } else {
            StepSeconds(1.9);
            EXPECT_EQ(closed + rewarded, 0) << "rewarded before the countdown ran out";
        }
        StepSeconds(3.0);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(service->ShownCard(), nullptr);
        EXPECT_EQ(world->Find("Advert"), nullptr) << "the card is gone";
    }
}

TEST_F(LocalAdvertServiceTest, CountsDownOnRealTimeWhileTheGameIsPaused) {
    auto service = ShowingService(1.0f);
    Time::SetTimeScale(0.0f);
    StepSeconds(1.1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(LocalAdvertServiceTest, CoversTheScreenAndSwallowsEveryTouch) {
    Canvas* overlay = MakeCanvas("Overlay", 30000);
    auto* image = Add<UIImage>(overlay, "button", {0, 0}, {2048, 1152});
    int clicks = 0;
    image->gameObject().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    auto service = ShowingService(5.0f);
    StepFrames(1);
    for (const Vec2 point : {Vec2{5, 5}, Vec2{1024, 576}, Vec2{2040, 1140}, Vec2{5, 1140}}) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
        Tap(point);
        const PointerHit hit = router->Raycast(point);
        ASSERT_TRUE(hit.IsUI());
        EXPECT_EQ(hit.graphic->GetCanvas()->gameObject().name, "Advert");
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(closed + rewarded, 0) << "only the close control ends the advert early";
}

TEST_F(LocalAdvertServiceTest, ShowsOneAdvertAtATimeAndNoneWhenNothingIsLoaded) {
    auto service = MakeService({.adUnitId = Unit, .forceLoaded = true});
    service->Show();
    EXPECT_EQ(closed, 1) << "nothing loaded reads as closed at once";
    EXPECT_EQ(service->ShownCard(), nullptr);

    service->LoadAd({}, Unit);
    StepFrames(1);
    service->Show();
    AdvertCard* first = service->ShownCard();
    service->LoadAd({}, Unit);
    StepFrames(1);
    service->Show();
    EXPECT_EQ(service->ShownCard(), first) << "a second Show while one plays is ignored";
    EXPECT_TRUE(service->IsLoaded()) << "and keeps the next advert for later";
    EXPECT_EQ(closed, 1);
}

TEST_F(LocalAdvertServiceTest, SurvivesASceneLoadAndReportsClosedWhenDestroyedFromOutside) {
    auto service = ShowingService(5.0f);
    world->DestroyNonPersistentNow();
    StepFrames(1);
    ASSERT_NE(service->ShownCard(), nullptr);
    world->Destroy(&service->ShownCard()->gameObject());
    StepFrames(1);
    EXPECT_EQ(closed, 0) << "reported a frame after the destroy";
    StepFrames(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
}

TEST_F(LocalAdvertServiceTest, AServiceGoneBeforeItsAdvertEndsIsNotCalled) {
    auto service = ShowingService(0.5f);
    service.reset();
    StepSeconds(1.0);
    EXPECT_EQ(world->Find("Advert"), nullptr) << "the card still ends and goes";
    // The handlers belonged to the service: nothing was left to call.
    EXPECT_EQ(closed + rewarded, 0);
}

}  // namespace
