#include <functional>
#include <optional>

#include "game/world/BEarnStation.h"
#include "game/world/BHealStation.h"
#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BStationTest : public pickup_testing::PickupScene {
protected:
    BStationTest() {
        BattleHooks::confirmOverlay.SpawnConfirm = [this](const std::string& _header, const std::string&,
                                                          const std::string&, std::function<void()> _yes,
                                                          std::function<void()> _no) {
            dialogHeader = _header;
            yes = std::move(_yes);
            no = std::move(_no);
        };
        PickupHooks::SpawnGift = [this](GiftSpawner::GiftItem _item) { gifts.push_back(_item); };
        ProgressHooks::Installed().HealHeroineAgent = [this](float) { ++heals; };
    }

    template <class T>
    T* MakeStation(engine::Vec2 _at, const char* _header) {
        engine::GameObject* root = world->CreateObject("Station");
        root->transform().localPosition = _at;
        root->SetActive(false);
        root->AddComponent<engine::CircleCollider2D>()->radius = 80;
        T* station = root->AddComponent<T>();
        station->onSprite = world->CreateObject("Lit", &root->transform());
        station->popupHeaderText = _header;
        root->SetActive(true);
        StepFrames(1);
        return station;
    }

    // Taps the station and waits for its dialog.
    void Ask(BStation& _station) {
        Tap(_station.gameObject());
        StepSeconds(BStation::PopupDelay + 0.05);
    }
    static bool Lit(const BStation& _station) { return _station.onSprite->ActiveSelf(); }
    static bool Tappable(const BStation& _station) { return _station.Collider()->IsEnabled(); }

    std::string dialogHeader;
    std::function<void()> yes, no;
    std::vector<GiftSpawner::GiftItem> gifts;
    int heals = 0;
};

TEST_F(BStationTest, TapHoldsTheGameAndAsksThenCancelLightsItAgain) {
    auto* station = MakeStation<BHealStation>({0, 0}, "HealStation/Header");
    Tap(station->gameObject());
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::ObjectiveEvent);
    EXPECT_FALSE(Lit(*station));
    EXPECT_FALSE(yes) << "the dialog waits a quarter second";
    StepSeconds(BStation::PopupDelay + 0.05);
    ASSERT_TRUE(no);
    EXPECT_EQ(dialogHeader, "HealStation/Header");

    no();
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
    EXPECT_TRUE(Lit(*station));
    EXPECT_TRUE(Tappable(*station));
    EXPECT_EQ(heals, 0);
}

TEST_F(BStationTest, ConfirmSpendsTheStationAndTheAdvertDecidesTheReward) {
    struct Case {
        const char* name;
        bool heal;
        bool watched;
    };
    const Case cases[] = {{"heal watched", true, true}, {"heal skipped", true, false},
                          {"earn watched", false, true}, {"earn skipped", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heals = 0;
        gifts.clear();
        // No advert service is loaded in tests, so a shown advert ends at once as skipped.
        RewardedAdvert::SkipAds = c.watched;
        BStation* station = c.heal ? static_cast<BStation*>(MakeStation<BHealStation>({0, 0}, "h"))
                                   : MakeStation<BEarnStation>({0, 0}, "e");
        Ask(*station);
        ASSERT_TRUE(yes);
        yes();
        StepFrames(2);
        EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
        EXPECT_FALSE(Lit(*station));
        EXPECT_FALSE(Tappable(*station)) << "a confirmed station is spent";
        EXPECT_FALSE(Utilities::WatchingAd) << "rendering is back whichever way the advert ended";
        EXPECT_EQ(heals, c.heal && c.watched ? 1 : 0);
        EXPECT_EQ(gifts.size(), !c.heal && c.watched ? 1u : 0u);
        yes = no = {};
        world->Destroy(&station->gameObject());
        StepFrames(1);
    }
}

TEST_F(BStationTest, TwoStationsInOneRoomAreIndependent) {
    RewardedAdvert::SkipAds = true;
    auto* earn = MakeStation<BEarnStation>({500, -300}, "earn");
    auto* heal = MakeStation<BHealStation>({-500, -300}, "heal");

    Ask(*earn);
    // While the first dialog is open the other station refuses taps but stays usable.
    Tap(heal->gameObject());
    EXPECT_TRUE(Lit(*heal));
    EXPECT_TRUE(Tappable(*heal));
    yes();
    StepFrames(1);
    EXPECT_EQ(gifts.size(), 1u);

    Ask(*heal);
    EXPECT_EQ(dialogHeader, "heal");
    yes();
    EXPECT_EQ(heals, 1);
    EXPECT_FALSE(Tappable(*earn));
    EXPECT_FALSE(Tappable(*heal));
}

TEST_F(BStationTest, AStationDestroyedBeforeTheAnswerIsLeftAlone) {
    RewardedAdvert::SkipAds = true;
    auto* station = MakeStation<BHealStation>({0, 0}, "h");
    Ask(*station);
    world->Destroy(&station->gameObject());
    StepFrames(1);
    yes();
    EXPECT_EQ(heals, 0);
}

}  // namespace
