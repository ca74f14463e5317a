#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/workbench/WorkbenchOffers.h"
#include "game/workbench/WorkbenchPurchase.h"
#include "tests/support/SaveCountingStore.h"

namespace {

using game::AbiltyType;
using game::Alien;
using game::ChipType;
using game::CurrencyType;
using game::OfferState;
using game::PlayerManager;
using game::PurchasePrice;
using game::PurchaseRefusal;
using game::StatType;
using game::WorkbenchOffers;
using game::WorkbenchPurchase;

class WorkbenchPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerManager::UnlockGirl(Alien::Cinderjack);
        PlayerManager::SetActiveGirl(Alien::Cinderjack);
    }
    static void GiveGold(std::uint32_t _gold) {
        PlayerManager::DecrementGear(PlayerManager::GoldCount());
        PlayerManager::IncrementGear(_gold);
    }
    // Puts the stored record in place, as the next start would.
    static void LoadAsNextStart() { game::SaveLoadManager::Load(); }

    testing_support::SaveCountingStore store;
};

// Each kind, priced from the design tables, bought with exactly its price: the gold is gone, the
// purchase is in the record and both are in one save.
TEST_F(WorkbenchPurchaseTest, EachKindCostsItsTablePriceAndLandsInTheSavedRecordInOneSave) {
    PlayerManager::SetPowerLevel(8);
    const struct {
        const char* name;
        std::uint32_t price;
        game::Offer (*offer)();
        void (*record)();
        bool (*bought)(const PlayerManager&);
    } kinds[] = {
        {"first stat point", 50, [] { return WorkbenchOffers::StatOffer(Alien::Cinderjack, StatType::Attack); },
         [] { WorkbenchOffers::RecordStat(Alien::Cinderjack, StatType::Attack); },
         [](const PlayerManager& _p) { return _p.GetAcquiredStatForGirl(Alien::Cinderjack).Attack() == 1; }},
        {"second stat point", 75, [] { return WorkbenchOffers::StatOffer(Alien::Cinderjack, StatType::Block); },
         [] { WorkbenchOffers::RecordStat(Alien::Cinderjack, StatType::Block); },
         [](const PlayerManager& _p) { return _p.GetAcquiredStatForGirl(Alien::Cinderjack).Shield() == 1; }},
        {"ability", 300, [] { return WorkbenchOffers::AbilityOffer(Alien::Cinderjack, AbiltyType::Counter); },
         [] { WorkbenchOffers::RecordAbility(Alien::Cinderjack, AbiltyType::Counter); },
         [](const PlayerManager& _p) { return _p.GetAcquiredStatForGirl(Alien::Cinderjack).X3Unlocked(); }},
        {"second heroine", 1000, [] { return WorkbenchOffers::HeroineOffer(Alien::Zipstreak); },
         [] { PlayerManager::UnlockGirl(Alien::Zipstreak); }, [](const PlayerManager&) { return PlayerManager::IsGirlUnlocked(Alien::Zipstreak); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        GiveGold(kind.price);
        const game::Offer offer = kind.offer();
        ASSERT_EQ(offer.state, OfferState::Open);
        EXPECT_EQ(offer.price.currency, CurrencyType::Gold);
        EXPECT_EQ(offer.price.amount, kind.price);
        const int savesBefore = store.saves;
        EXPECT_EQ(WorkbenchPurchase::Buy(offer.price, kind.record), PurchaseRefusal::None);
        EXPECT_EQ(store.saves, savesBefore + 1);
        LoadAsNextStart();
        EXPECT_EQ(PlayerManager::GoldCount(), 0u);
        EXPECT_TRUE(kind.bought(PlayerManager::Instance()));
    }
}

// The offers the workbench refuses, and why; a refused purchase takes nothing and saves nothing.
TEST_F(WorkbenchPurchaseTest, RefusedOffersSayWhyAndBuyingThemChangesNothing) {
    const struct {
        const char* name;
        int level;
        std::uint32_t gold;
        void (*prepare)();
        game::Offer (*offer)();
        OfferState expected;
        int requiredLevel;
    } cases[] = {
        {"too poor for a stat", 1, 49, [] {}, [] { return WorkbenchOffers::StatOffer(Alien::Cinderjack, StatType::Health); },
         OfferState::TooPoor, -1},
        {"ability before level 2", 1, 1000, [] {}, [] { return WorkbenchOffers::AbilityOffer(Alien::Cinderjack, AbiltyType::Counter); },
         OfferState::LockedByLevel, 2},
        {"fourth stat point at level 1", 1, 1000,
         [] {
             for (int i = 0; i < 3; ++i) WorkbenchOffers::RecordStat(Alien::Cinderjack, StatType::Health);
         },
         [] { return WorkbenchOffers::StatOffer(Alien::Cinderjack, StatType::Attack); }, OfferState::LockedByLevel, 2},
        {"heroine before level 4", 3, 1000, [] {}, [] { return WorkbenchOffers::HeroineOffer(Alien::Zipstreak); },
         OfferState::LockedByLevel, 4},
        {"heroine already owned", 8, 1000, [] {}, [] { return WorkbenchOffers::HeroineOffer(Alien::Cinderjack); },
         OfferState::AlreadyOwned, -1},
        {"ability already owned", 8, 1000, [] { WorkbenchOffers::RecordAbility(Alien::Cinderjack, AbiltyType::Counter); },
         [] { return WorkbenchOffers::AbilityOffer(Alien::Cinderjack, AbiltyType::Counter); }, OfferState::AlreadyOwned, -1},
        {"stat at its three points", 8, 1000,
         [] {
             for (int i = 0; i < 3; ++i) WorkbenchOffers::RecordStat(Alien::Cinderjack, StatType::Block);
         },
         [] { return WorkbenchOffers::StatOffer(Alien::Cinderjack, StatType::Block); }, OfferState::MaxLevel, -1},
        {"stat of a locked heroine", 8, 1000, [] {}, [] { return WorkbenchOffers::StatOffer(Alien::Voltcrag, StatType::Block); },
         OfferState::Unavailable, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameStatics::ResetAll();
        SetUp();
        PlayerManager::SetPowerLevel(c.level);
        GiveGold(c.gold);
        c.prepare();
        const game::Offer offer = c.offer();
        EXPECT_EQ(offer.state, c.expected);
        EXPECT_EQ(offer.requiredLevel, c.requiredLevel);
        EXPECT_FALSE(offer.Buyable());
    }
    // Too poor: the purchase path itself refuses, whatever the caller thought.
    GiveGold(49);
    const int saves = store.saves;
    bool recorded = false;
    EXPECT_EQ(WorkbenchPurchase::Buy({CurrencyType::Gold, 50}, [&] { recorded = true; }), PurchaseRefusal::TooPoor);
    EXPECT_FALSE(recorded);
    EXPECT_EQ(PlayerManager::GoldCount(), 49u);
    EXPECT_EQ(store.saves, saves);
    EXPECT_EQ(WorkbenchPurchase::RefusalTerm(PurchaseRefusal::TooPoor, CurrencyType::Gold), "Upgrade/NotEnoughGold");
}

// Chips: the kind's own first, wildcards for the rest; never more than own + wild, and counts near
// the int32 limit neither wrap nor pass a check they should fail.
TEST_F(WorkbenchPurchaseTest, ChipsComeFromTheKindFirstThenWildcardsAndHugeCountsDoNotWrap) {
    auto& chips = PlayerManager::ChipInventory();
    const struct {
        const char* name;
        std::int32_t own, wild, price;
        PurchaseRefusal expected;
        std::int32_t ownAfter, wildAfter;
    } cases[] = {
        {"wildcard makes up a missing chip", 0, 2, 1, PurchaseRefusal::None, 0, 1},
        {"own first, then one wildcard", 2, 5, 3, PurchaseRefusal::None, 0, 4},
        {"short by one", 1, 1, 3, PurchaseRefusal::TooFewChips, 1, 1},
        {"both near the limit", std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
         std::numeric_limits<std::int32_t>::max(), PurchaseRefusal::None, 0, std::numeric_limits<std::int32_t>::max()},
        {"a negative count is no price", 5, 5, -1, PurchaseRefusal::BadPrice, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chips[ChipType::Power] = c.own;
        chips[ChipType::Wildcard] = c.wild;
        GiveGold(300);
        const PurchaseRefusal got = WorkbenchPurchase::Buy({CurrencyType::Gold, 250, ChipType::Power, c.price}, {});
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(chips[ChipType::Power], c.ownAfter);
        EXPECT_EQ(chips[ChipType::Wildcard], c.wildAfter);
        EXPECT_EQ(PlayerManager::GoldCount(), got == PurchaseRefusal::None ? 50u : 300u);
    }
    // Chips of no kind, or a price of nothing at all, are no price.
    EXPECT_EQ(WorkbenchPurchase::Check({CurrencyType::Gold, 10, ChipType::Wildcard, 1}), PurchaseRefusal::BadPrice);
    EXPECT_EQ(WorkbenchPurchase::Check({CurrencyType::Gold, 0}), PurchaseRefusal::BadPrice);
}

// Shards are spent like gold: one save, holding the shards gone and the purchase.
TEST_F(WorkbenchPurchaseTest, ShardPurchasesSaveOnceWithTheShardsTaken) {
    PlayerManager::SetHeartShardCount(5);
    const int saves = store.saves;
    EXPECT_EQ(WorkbenchPurchase::Buy({CurrencyType::Shard, 6}, {}), PurchaseRefusal::TooPoor);
    EXPECT_EQ(WorkbenchPurchase::Buy({CurrencyType::Shard, 5}, [] { PlayerManager::UnlockMod(game::ModType::Heal); }),
              PurchaseRefusal::None);
    EXPECT_EQ(store.saves, saves + 1);
    EXPECT_FALSE(game::SaveLoadManager::saveLoadBlocked);
    LoadAsNextStart();
    EXPECT_EQ(PlayerManager::HeartShardCount(), 0u);
    EXPECT_TRUE(PlayerManager::IsModUnlocked(game::ModType::Heal));
}

}  // namespace
