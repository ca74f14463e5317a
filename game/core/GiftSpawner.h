#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serialization/NrbfPrimitive.h"
#include "engine/time/Clock.h"
#include "game/core/GameEnums.h"
#include "game/core/PersistedFields.h"

namespace game {

// What a gift holds and when the timed gifts come. A gift is one GiftItem: an amount of gold or
// one chip of a random kind, drawn with the odds of its source. The record also keeps the free
// gift's real-time schedule, whose wait grows with every claim, and the countdown of results
// screens till the next earn offer. One record exists (Instance); the save writes it and the load
// replaces it.
class GiftSpawner {
public:
    enum class GiftItem {
        Coin50 = 0,
        Coin100 = 1,
        Coin200 = 2,
        CoinWBFair = 3,
        CoinWBGood = 4,
        CoinWBGreat = 5,
        CoinWBExcellent = 6,
        CoinWBAmazing = 7,
        Chip = 8,
    };

    using TimePoint = engine::Clock::TimePoint;
    using Duration = TimePoint::duration;

    // The wait before the next free gift, by tier.
    static constexpr std::array<std::chrono::minutes, 7> HoursTillFreeGift{
        std::chrono::minutes{0},  std::chrono::minutes{5}, std::chrono::minutes{15}, std::chrono::minutes{30},
        std::chrono::minutes{60}, std::chrono::minutes{180}, std::chrono::minutes{360}};
    static constexpr int TopFreeGiftWaitTier = static_cast<int>(HoursTillFreeGift.size()) - 1;
    // How long the top tier holds before the wait drops back.
    static constexpr std::chrono::hours timeTilResetFreeGiftWaitTier{24 * 7};
    static constexpr int RoundsTillEarnOpportunity = 3;
    static constexpr int RoundsTillFirstEarnOpportunity = 3;
    // The chance an earn offer pays gold rather than a chip.
    static constexpr float ChanceEarnResultsIsCoins = 0.75f;

    // The odds of each source: items with their weights, walked in this order.
    template <std::size_t N>
    using GiftOdds = std::array<std::pair<GiftItem, float>, N>;
    static constexpr GiftOdds<3> FreeGiftOdds{{{GiftItem::Coin50, 0.35f}, {GiftItem::Coin100, 0.45f}, {GiftItem::Coin200, 0.2f}}};
    static constexpr GiftOdds<2> EarnResultsCoinOdds{{{GiftItem::Coin100, 0.6667f}, {GiftItem::Coin200, 0.3333f}}};
    static constexpr GiftOdds<3> EarnStationOdds{
        {{GiftItem::Coin100, 0.5f}, {GiftItem::Coin200, 0.25f}, {GiftItem::Chip, 0.25f}}};
    static constexpr GiftOdds<1> WorkbenchBuyOdds{{{GiftItem::Chip, 0.15f}}};

    // When the top tier was reached. Not saved: after an app start it is the earliest time there
    // is, so the first claim at the top tier drops the wait back.
    static inline TimePoint TimeSinceFreeGiftTierCapped = TimePoint::min();

    // A new record, stamped with the current UTC time: the first free gift is ready at once.
    GiftSpawner();

    // The one record, made fresh on first use.
    static GiftSpawner& Instance();
    // Puts a loaded record in place of the current one; Instance keeps its address.
    static void ReplaceInstance(GiftSpawner _spawner);

    // Coin50 35 %, Coin100 45 %, Coin200 20 %.
    static GiftItem GetItemForFreeGift();
    // With coins: Coin100 two times in three, Coin200 once; otherwise a chip.
    static GiftItem GetItemForEarnResults(bool _earnCoins);
    // Coin100 50 %, Coin200 25 %, Chip 25 %.
    static GiftItem GetItemForEarnStation();
    static GiftItem GetItemForWorkbenchBuy();
    // The scrap's gold by its efficiency; Fair and any unknown value pay the Fair amount.
    static GiftItem GetItemForWorkbenchScrap(ScrapEfficiency _eff);

    // The wait of the current tier.
    static Duration FreeGiftWait();
    // At least the tier's wait has passed since the last claim.
    static bool IsFreeGiftAvailable();
    // What is left of the wait; zero once the gift is available.
    static Duration TimeTillFreeGift();
    // A free gift was claimed now: the wait moves one tier up (back to the second tier once the top
    // tier has held for seven days), and the record saves.
    static void ResetTimeSinceLastFreeGift();
    // One more results screen with a connection: the countdown drops by one (not below 0), saves,
    // and is returned. An earn offer is due at 0.
    static int DecrementRoundsSinceLastEarnOpportunity();
    // An earn advert was started: the countdown restarts at 1, 2 or 3, and saves.
    static void ResetRoundsSinceLastEarnOpportunity();

    // A loaded record: the wait tier into 0..TopFreeGiftWaitTier and the earn countdown into
    // 0..3, one log line per value changed (SaveMending); _path names the
    // record in those lines.
    void MendImpossibleValues(std::string_view _path);

    template <PersistedSelf<GiftSpawner> Self, class Visitor>
    static void VisitPersisted(Self& _self, Visitor&& _visit) {
        _visit("TimeSinceLastFreeGift", _self.TimeSinceLastFreeGift);
        _visit("RoundsSinceLastEarnOppurtunty", _self.RoundsSinceLastEarnOppurtunty);
        _visit("FreeGiftWaitTier", _self.FreeGiftWaitTier);
    }

    // When the last free gift was claimed, as the save keeps it: UTC ticks when the game stamps it;
    // a date-time loaded from a save keeps the kind it was stored with until the next claim.
    engine::nrbf::DateTime TimeSinceLastFreeGift;
    // Results screens with a connection still to go before the next earn offer.
    std::int32_t RoundsSinceLastEarnOppurtunty = RoundsTillFirstEarnOpportunity;
    // Index into HoursTillFreeGift.
    std::int32_t FreeGiftWaitTier = 0;
};

// The authored caption of a gift item.
struct SOGift {
    GiftSpawner::GiftItem Type = GiftSpawner::GiftItem::Coin50;
    std::string Name;
    GiftSpawner::GiftItem Key() const { return Type; }
};

}  // namespace game
