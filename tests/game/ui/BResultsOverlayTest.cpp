#include "game/ui/BResultsOverlay.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/services/FakeRewardedAdService.h"
#include "engine/services/Network.h"
#include "engine/services/RuntimePlatform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/app/AdMob.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/game/ui/OverlayScene.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/ShippedTexts.h"

namespace {

using namespace std::chrono_literals;
using game::BResultsOverlay;
using game::GiftSpawner;
using game::PlayerManager;

const engine::Clock::TimePoint Start = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1};

// The results screen from its template, over fresh progress on a counted store, the clock
// standing at Start, offline, with the shipped English texts.
class BResultsOverlayTest : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        store = std::make_unique<testing_support::SaveCountingStore>();
        engine::Clock::SetFake(Start);
        GiftSpawner::Instance().TimeSinceLastFreeGift = engine::nrbf::DateTime::FromTimePoint(Start);
        SetOnline(false);
        MakeOverlay();
    }
    void TearDown() override {
        world.reset();
        store.reset();
        engine::RewardedAds::Install(nullptr);
        engine::Clock::SetFake(std::nullopt);
        SetOnline(false);
        OverlayScene::TearDown();
    }

    static void SetOnline(bool _online) { engine::Network::Install(std::make_unique<engine::FixedNetwork>(_online)); }

    void MakeOverlay() {
        if (results) world->Destroy(&results->gameObject());
        StepFrames(1);
        engine::Templates::Instantiate(BResultsOverlay::TemplatePath);
        results = BResultsOverlay::Instance();
        ASSERT_NE(results, nullptr);
        ASSERT_FALSE(results->gameObject().ActiveSelf()) << "resident and hidden until the run is over";
    }
    // The navigation party's part: the overlay is switched on; its sequence runs before the next frame.
    void Show() {
        results->gameObject().SetActive(true);
        StepFrames(1);
    }
    // Puts the record at a level and promotion the way play gets there.
    static void Reach(int _level, int _promotion) {
        for (int p = 0; p < _promotion; ++p) {
            PlayerManager::SetPowerLevel(PlayerManager::GetLevelCap());
            PlayerManager::Promote();
        }
        PlayerManager::SetPowerLevel(_level);
    }

    std::string Label() const { return results->LevelLabel()->text; }
    float Fill() const { return results->sliderImage->fillAmount; }
    std::string GiftText() const { return results->freeGiftText->gameObject().GetComponent<engine::UIText>()->text; }
    engine::Button& Banner(const engine::Ref<engine::RectTransform>& _banner) const {
        return *_banner->gameObject().GetComponent<engine::Button>();
    }
    int GiftsOpen() const { return static_cast<int>(world->FindObjectsOfType<game::BGiftOverlay>().size()); }

    testing_support::ShippedTexts texts;
    std::unique_ptr<testing_support::SaveCountingStore> store;
    BResultsOverlay* results = nullptr;
};

TEST_F(BResultsOverlayTest, TheRunBecomesExperienceLevelsAndABestScoreInOneSave) {
    PlayerManager::SetCurrentScore(30);
    PlayerManager::EnemiesDefeatedInRun = 2;
    const int saves = store->saves;
    Show();
    // 15 per point and 30 per enemy: 510, one level (320) and 190 over.
    EXPECT_EQ(PlayerManager::PowerLevel(), 2);
    EXPECT_EQ(PlayerManager::XP(), 190);
    EXPECT_EQ(PlayerManager::BestScore(), 30u);
    EXPECT_EQ(store->saves - saves, 1);
    EXPECT_EQ(Label(), "1") << "the label starts at the level before the run";

    // A second screen with a lower score keeps the best and still saves the experience.
    PlayerManager::SetCurrentScore(10);
    PlayerManager::EnemiesDefeatedInRun = 0;
    MakeOverlay();
    const int before = store->saves;
    Show();
    EXPECT_EQ(PlayerManager::BestScore(), 30u);
    EXPECT_EQ(PlayerManager::XP(), 340);
    EXPECT_EQ(store->saves - before, 1);
}

TEST_F(BResultsOverlayTest, LevelUpCountsLevelByLevelAndStopsAtTheCap) {
    struct Case {
        const char* name;
        int level, promotion, xp;
        std::uint32_t score;
        std::vector<std::string> labels;
        // Times the bar emptied between two levels.
        int resets;
        float startFill, endFill;
        bool capColour;
    };
    const Case cases[] = {
        {"short of the next level", 1, 0, 0, 10, {"1"}, 0, 0.0f, 150.0f / 320.0f, false},
        {"one level and a bit", 1, 0, 100, 30, {"1", "2"}, 1, 100.0f / 320.0f, 230.0f / 680.0f, false},
        {"several levels, stopping at the cap", 12, 1, 0, 10000, {"12", "13", "14", "15", "16", "17", "18", "19", "20"}, 7,
         0.0f, 1.0f, true},
        {"at the cap of the promotion", 10, 0, 4000, 200, {"10"}, 0, 0.8f, 1.0f, true},
        {"level 30", 30, 2, 0, 100, {"30"}, 0, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerManager::ReplaceInstance(PlayerManager());
        Reach(c.level, c.promotion);
        PlayerManager::IncreaseXPForDebug(c.xp);
        PlayerManager::SetCurrentScore(c.score);
        PlayerManager::EnemiesDefeatedInRun = 0;
        MakeOverlay();
        Show();
        EXPECT_NEAR(Fill(), c.startFill, 0.001f);
        std::vector<std::string> labels{Label()};
        int resets = 0;
        bool full = false;
        for (int frame = 0; frame < 60 * 25; ++frame) {
            StepFrames(1);
            if (Label() != labels.back()) labels.push_back(Label());
            if (Fill() >= 0.999f) full = true;
            if (full && Fill() <= 0.001f) {
                ++resets;
                full = false;
            }
        }
        EXPECT_FALSE(results->LevelUpPlaying());
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(resets, c.resets);
        EXPECT_NEAR(Fill(), c.endFill, 0.002f);
        const engine::Color shown = results->LevelLabel()->color, cap = BResultsOverlay::CapColor;
        const bool capColoured = std::abs(shown.r - cap.r) + std::abs(shown.g - cap.g) + std::abs(shown.b - cap.b) < 0.01f;
        EXPECT_EQ(capColoured, c.capColour);
        EXPECT_EQ(Label(), std::to_string(PlayerManager::PowerLevel()));
        if (c.level == 30) {
            EXPECT_EQ(PlayerManager::XP(), 0) << "no experience at the top level";
        }
    }
}

TEST_F(BResultsOverlayTest, BackDuringTheIntroStaysDeadForTheRestOfTheScreen) {
    Show();
    EXPECT_TRUE(BResultsOverlay::FreezeBackButton);
    PressBack();
    StepSeconds(5.0);
    EXPECT_FALSE(BResultsOverlay::FreezeBackButton) << "the intro is over";
    PressBack();
    EXPECT_TRUE(game::BEmptySceneDebug::nextScene.empty());

    // Pressed only once the intro has played, it goes to the title.
    MakeOverlay();
    Show();
    StepSeconds(2.0);
    PressBack();
    EXPECT_EQ(game::BEmptySceneDebug::nextScene, "Title");
}

// (The texts keep each number with its unit: a no-break space between them.)
TEST_F(BResultsOverlayTest, FreeGiftBannerCountsDownAndOffersTheGiftAtZero) {
    struct Case {
        std::chrono::seconds remaining;
        const char* text;
    };
    const Case cases[] = {{2h + 5min, "Next gift in 2\u00a0h 5\u00a0min"}, {4min + 3s, "Next gift in 4\u00a0min 3\u00a0s"}, {59s, "Next gift in 59\u00a0s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GiftSpawner::Instance().FreeGiftWaitTier = GiftSpawner::TopFreeGiftWaitTier;
        GiftSpawner::Instance().TimeSinceLastFreeGift = engine::nrbf::DateTime::FromTimePoint(engine::Clock::UtcNow() - (6h - c.remaining));
        MakeOverlay();
        Show();
        StepFrames(1);
        EXPECT_EQ(GiftText(), c.text);
        EXPECT_TRUE(results->FreeGiftCountingDown());
        EXPECT_FALSE(Banner(results->freeGift).interactable);
        EXPECT_FALSE(results->freeGiftIcon->ActiveSelf());
    }
    // While the screen is open the last seconds run out: the gift is offered.
    engine::Clock::AdvanceFake(58s);
    StepFrames(1);
    EXPECT_EQ(GiftText(), "Next gift in 1\u00a0s");
    engine::Clock::AdvanceFake(1s);
    StepFrames(1);
    EXPECT_EQ(GiftText(), "Free gift!");
    EXPECT_FALSE(results->FreeGiftCountingDown());
    EXPECT_TRUE(Banner(results->freeGift).interactable);
    EXPECT_TRUE(results->freeGiftIcon->ActiveSelf());
}

TEST_F(BResultsOverlayTest, TheFreeGiftIsClaimedOnceAndTheWaitMovesUpATier) {
    Show();
    ASSERT_EQ(GiftText(), "Free gift!") << "a new player's first gift is ready at once";
    StepSeconds(2.0);
    const int saves = store->saves;
    results->PlayFreeGift();
    results->PlayFreeGift();
    EXPECT_EQ(GiftsOpen(), 1);
    EXPECT_EQ(GiftSpawner::Instance().FreeGiftWaitTier, 1);
    EXPECT_GE(store->saves - saves, 1);
    EXPECT_TRUE(BResultsOverlay::FreezeBackButton) << "frozen while the gift is open";
    EXPECT_FALSE(Banner(results->freeGift).interactable);
    StepSeconds(1.1);
    EXPECT_EQ(GiftText(), "Next gift in 5\u00a0min 0\u00a0s");
}

TEST_F(BResultsOverlayTest, AdvertBannerIsOfferedOnlyOnlineAndWhenItsCountdownIsDone) {
    struct Case {
        const char* name;
        bool online;
        int roundsBefore;
        bool offered;
        int roundsAfter;
    };
    const Case cases[] = {
        {"offline leaves the countdown alone", false, 1, false, 1},
        {"online with rounds to go", true, 3, false, 2},
        {"online on the last round", true, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOnline(c.online);
        GiftSpawner::Instance().RoundsSinceLastEarnOppurtunty = c.roundsBefore;
        MakeOverlay();
        Show();
        StepSeconds(1.5);
        EXPECT_EQ(results->watchAd->gameObject().ActiveSelf(), c.offered);
        EXPECT_EQ(GiftSpawner::Instance().RoundsSinceLastEarnOppurtunty, c.roundsAfter);
        if (c.offered) {
            EXPECT_TRUE(results->watchAdCurrencyImage->ActiveSelf());
        }
    }
}

TEST_F(BResultsOverlayTest, TheAdvertPaysOnceAndASkippedOneGivesBackTheScreen) {
    auto service = std::make_shared<engine::FakeRewardedAdService>();
    engine::RewardedAds::Install(service);
    game::AdMob::Reset();
    world->CreateObject("AdMob")->AddComponent<game::AdMob>()->Platforms = {
        {engine::CurrentRuntimePlatform(), "app", "unit"}};
    SetOnline(true);
    GiftSpawner::Instance().RoundsSinceLastEarnOppurtunty = 1;
    MakeOverlay();
    Show();
    StepSeconds(2.0);
    service->SetLoaded(true);
    ASSERT_TRUE(results->watchAd->gameObject().ActiveSelf());

    results->PlayEarnAd();
    EXPECT_GE(GiftSpawner::Instance().RoundsSinceLastEarnOppurtunty, 1) << "the next offer is 1 to 3 screens away";
    EXPECT_TRUE(BResultsOverlay::FreezeBackButton);
    EXPECT_FALSE(Banner(results->playButton).IsEnabled()) << "every button is off while the advert plays";
    service->Reward();
    StepFrames(2);
    EXPECT_EQ(GiftsOpen(), 1);
    EXPECT_TRUE(results->JustGaveAdReward());
    EXPECT_TRUE(Banner(results->playButton).IsEnabled());
    // The service reports a second reward, and then the close: neither pays.
    service->Reward();
    service->Close();
    StepFrames(2);
    results->OnAdWatched();
    EXPECT_EQ(GiftsOpen(), 1);
    EXPECT_FALSE(BResultsOverlay::FreezeBackButton);
}

TEST_F(BResultsOverlayTest, PrizeMachineHidesOnceEveryHeroineHasEverything) {
    Show();
    EXPECT_TRUE(results->winAPrize->gameObject().ActiveSelf());
    for (const game::Alien girl : {game::Alien::Cinderjack, game::Alien::Zipstreak, game::Alien::Voltcrag}) {
        game::AcquiredStats& stats = PlayerManager::Instance().GetAcquiredStatForGirl(girl);
        for (const game::AbiltyType ability : {game::AbiltyType::ChargeAttack, game::AbiltyType::BiggerCombo, game::AbiltyType::Counter})
            stats.UnlockAbility(ability);
        game::AcquiredStats::VisitPersisted(stats, [](std::string_view, auto& _member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(_member)>, std::bitset<game::AcquiredStats::AuraCount>>) _member.set();
        });
        results->checkIfAllThingsUnlocked();
        // One heroine still lacking something keeps the machine.
        EXPECT_EQ(results->winAPrize->gameObject().ActiveSelf(), girl != game::Alien::Voltcrag);
    }
}

}  // namespace
