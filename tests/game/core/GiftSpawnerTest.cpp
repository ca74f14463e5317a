#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "game/core/GiftSpawner.h"
#include "tests/support/SaveCountingStore.h"

namespace {

using namespace std::chrono_literals;
using Spawner = game::GiftSpawner;
using Item = Spawner::GiftItem;
using game::ScrapEfficiency;

class GiftSpawner : public ::testing::Test {
protected:
    void SetUp() override {
        store.reset();
        store = std::make_unique<testing_support::SaveCountingStore>();
        engine::Random::Seed(17);
        engine::Clock::SetFake(engine::Clock::TimePoint{} + std::chrono::hours{24 * 365 * 50});
        Spawner::ReplaceInstance(Spawner{});
    }
    void TearDown() override {
        store.reset();
        engine::Clock::SetFake(std::nullopt);
    }
    int Saves() const { return store->saves; }

    // Waits until the free gift is ready, claims it and returns how long that took.
    static Spawner::Duration ClaimAsSoonAsAllowed() {
        const Spawner::Duration wait = Spawner::TimeTillFreeGift();
        engine::Clock::AdvanceFake(wait);
        EXPECT_TRUE(Spawner::IsFreeGiftAvailable());
        Spawner::ResetTimeSinceLastFreeGift();
        return wait;
    }

    std::unique_ptr<testing_support::SaveCountingStore> store;
};

TEST_F(GiftSpawner, EachSourceDrawsItsItemsWithItsOdds) {
    const struct {
        const char* name;
        Item (*draw)();
        std::map<Item, double> odds;
    } cases[] = {
        {"free gift", Spawner::GetItemForFreeGift, {{Item::Coin50, 0.35}, {Item::Coin100, 0.45}, {Item::Coin200, 0.2}}},
        {"earn station", Spawner::GetItemForEarnStation, {{Item::Coin100, 0.5}, {Item::Coin200, 0.25}, {Item::Chip, 0.25}}},
        {"earn offer with coins", [] { return Spawner::GetItemForEarnResults(true); }, {{Item::Coin100, 2.0 / 3}, {Item::Coin200, 1.0 / 3}}},
        {"earn offer with a chip", [] { return Spawner::GetItemForEarnResults(false); }, {{Item::Chip, 1.0}}},
        {"workbench buy", Spawner::GetItemForWorkbenchBuy, {{Item::Chip, 1.0}}},
    };
    constexpr int Draws = 20000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<Item, int> drawn;
        for (int i = 0; i < Draws; ++i) ++drawn[c.draw()];
        EXPECT_EQ(drawn.size(), c.odds.size());
        for (const auto& [item, chance] : c.odds) EXPECT_NEAR(drawn[item] / double(Draws), chance, 0.012);
    }
}

TEST_F(GiftSpawner, ScrapPaysByEfficiencyAndUnknownValuesPayTheFairAmount) {
    const struct {
        ScrapEfficiency efficiency;
        Item item;
    } cases[] = {{ScrapEfficiency::Fair, Item::CoinWBFair},         {ScrapEfficiency::Good, Item::CoinWBGood},
                 {ScrapEfficiency::Great, Item::CoinWBGreat},       {ScrapEfficiency::Excellent, Item::CoinWBExcellent},
                 {ScrapEfficiency::Amazing, Item::CoinWBAmazing},   {static_cast<ScrapEfficiency>(12), Item::CoinWBFair}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.efficiency));
        EXPECT_EQ(Spawner::GetItemForWorkbenchScrap(c.efficiency), c.item);
    }
}

TEST_F(GiftSpawner, SevenClaimsInARowWaitLongerEachTimeUpToSixHours) {
    std::vector<Spawner::Duration> waits;
    for (int claim = 0; claim < 8; ++claim) waits.push_back(ClaimAsSoonAsAllowed());
    EXPECT_EQ(waits, (std::vector<Spawner::Duration>{0min, 5min, 15min, 30min, 1h, 3h, 6h, 6h}));
    EXPECT_EQ(Saves(), 8);
}

TEST_F(GiftSpawner, TopTierDropsBackAfterSevenDaysOrAfterARestart) {
    for (int claim = 0; claim < 6; ++claim) ClaimAsSoonAsAllowed();
    ASSERT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(6h));

    engine::Clock::AdvanceFake(24h * 6);
    Spawner::ResetTimeSinceLastFreeGift();
    EXPECT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(6h)) << "six days at the top tier";

    engine::Clock::AdvanceFake(24h);
    Spawner::ResetTimeSinceLastFreeGift();
    EXPECT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(5min)) << "seven days at the top tier";

    for (int claim = 0; claim < 5; ++claim) ClaimAsSoonAsAllowed();
    ASSERT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(6h));
    Spawner::TimeSinceFreeGiftTierCapped = Spawner::TimePoint::min();  // what an app start leaves
    ClaimAsSoonAsAllowed();
    EXPECT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(5min));
}

TEST_F(GiftSpawner, ClockMovedBackKeepsTheGiftLockedUntilItPassesTheWait) {
    ClaimAsSoonAsAllowed();
    engine::Clock::AdvanceFake(-1h);
    EXPECT_FALSE(Spawner::IsFreeGiftAvailable());
    EXPECT_EQ(Spawner::TimeTillFreeGift(), Spawner::Duration(1h + 5min));
    engine::Clock::AdvanceFake(1h + 5min);
    EXPECT_TRUE(Spawner::IsFreeGiftAvailable());
    EXPECT_EQ(Spawner::TimeTillFreeGift(), Spawner::Duration::zero());
}

TEST_F(GiftSpawner, RecordsFromFarOffOrDamagedSavesStayUsable) {
    Spawner far;
    far.TimeSinceLastFreeGift = engine::nrbf::DateTime{0, engine::nrbf::DateTimeKind::Utc};
    far.FreeGiftWaitTier = 40;
    Spawner::ReplaceInstance(far);
    EXPECT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(6h));
    EXPECT_TRUE(Spawner::IsFreeGiftAvailable());

    far.TimeSinceLastFreeGift = engine::nrbf::DateTime{engine::nrbf::DateTime::MaxTicks, engine::nrbf::DateTimeKind::Utc};
    far.FreeGiftWaitTier = -3;
    Spawner::ReplaceInstance(far);
    EXPECT_FALSE(Spawner::IsFreeGiftAvailable());
    EXPECT_GT(Spawner::TimeTillFreeGift(), Spawner::Duration(24h * 365 * 100));
    Spawner::ResetTimeSinceLastFreeGift();
    EXPECT_EQ(Spawner::FreeGiftWait(), Spawner::Duration(5min));
}

TEST_F(GiftSpawner, EarnCountdownNeverGoesBelowZeroAndRestartsAtOneToThree) {
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i) counts.push_back(Spawner::DecrementRoundsSinceLastEarnOpportunity());
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0, 0, 0}));

    std::map<int, int> restarts;
    for (int i = 0; i < 300; ++i) {
        Spawner::ResetRoundsSinceLastEarnOpportunity();
        ++restarts[Spawner::Instance().RoundsSinceLastEarnOppurtunty];
    }
    EXPECT_EQ(restarts.size(), 3u);
    EXPECT_EQ(restarts.begin()->first, 1);
    EXPECT_EQ(restarts.rbegin()->first, 3);
    EXPECT_EQ(Saves(), 305);
}

}  // namespace
