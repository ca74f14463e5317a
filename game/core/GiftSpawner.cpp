#include "game/core/GiftSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SaveMending.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

using Item = GiftSpawner::GiftItem;
using Duration = GiftSpawner::Duration;

// _a - _b, held at the ends of the range instead of wrapping (a damaged or far-off time).
Duration SaturatingDifference(Duration _a, Duration _b) {
    Duration::rep difference = 0;
    if (__builtin_sub_overflow(_a.count(), _b.count(), &difference)) return _a > _b ? Duration::max() : Duration::min();
    return Duration(difference);
}

Duration Elapsed(GiftSpawner::TimePoint _since, GiftSpawner::TimePoint _now) {
    return SaturatingDifference(_now.time_since_epoch(), _since.time_since_epoch());
}

int CurrentTier() { return std::clamp(GiftSpawner::Instance().FreeGiftWaitTier, 0, GiftSpawner::TopFreeGiftWaitTier); }

}  // namespace

GiftSpawner::GiftSpawner() : TimeSinceLastFreeGift(engine::nrbf::DateTime::FromTimePoint(engine::Clock::UtcNow())) {}

GiftSpawner& GiftSpawner::Instance() {
    static GiftSpawner instance;
    return instance;
}

void GiftSpawner::ReplaceInstance(GiftSpawner _spawner) { Instance() = std::move(_spawner); }

GiftSpawner::GiftItem GiftSpawner::GetItemForFreeGift() { return Utilities::GetWeightedRandomItem(FreeGiftOdds); }

GiftSpawner::GiftItem GiftSpawner::GetItemForEarnResults(bool _earnCoins) {
    return _earnCoins ? Utilities::GetWeightedRandomItem(EarnResultsCoinOdds) : Item::Chip;
}

GiftSpawner::GiftItem GiftSpawner::GetItemForEarnStation() { return Utilities::GetWeightedRandomItem(EarnStationOdds); }

GiftSpawner::GiftItem GiftSpawner::GetItemForWorkbenchBuy() { return Utilities::GetWeightedRandomItem(WorkbenchBuyOdds); }

GiftSpawner::GiftItem GiftSpawner::GetItemForWorkbenchScrap(ScrapEfficiency _eff) {
    switch (_eff) {
        case ScrapEfficiency::Good: return Item::CoinWBGood;
        case ScrapEfficiency::Great: return Item::CoinWBGreat;
        case ScrapEfficiency::Excellent: return Item::CoinWBExcellent;
        case ScrapEfficiency::Amazing: return Item::CoinWBAmazing;
        case ScrapEfficiency::Fair: break;
    }
    return Item::CoinWBFair;
}

GiftSpawner::Duration GiftSpawner::FreeGiftWait() { return HoursTillFreeGift[static_cast<std::size_t>(CurrentTier())]; }

bool GiftSpawner::IsFreeGiftAvailable() {
    return Elapsed(Instance().TimeSinceLastFreeGift.ToTimePoint(), engine::Clock::UtcNow()) >= FreeGiftWait();
}

GiftSpawner::Duration GiftSpawner::TimeTillFreeGift() {
    const Duration elapsed = Elapsed(Instance().TimeSinceLastFreeGift.ToTimePoint(), engine::Clock::UtcNow());
    return std::max(SaturatingDifference(FreeGiftWait(), elapsed), Duration::zero());
}

void GiftSpawner::ResetTimeSinceLastFreeGift() {
    GiftSpawner& self = Instance();
    const TimePoint now = engine::Clock::UtcNow();
    int tier = CurrentTier();
    if (tier == TopFreeGiftWaitTier - 1) TimeSinceFreeGiftTierCapped = now;
    tier = std::min(tier + 1, TopFreeGiftWaitTier);
    if (tier == TopFreeGiftWaitTier && Elapsed(TimeSinceFreeGiftTierCapped, now) >= timeTilResetFreeGiftWaitTier) tier = 1;
    self.FreeGiftWaitTier = tier;
    self.TimeSinceLastFreeGift = engine::nrbf::DateTime::FromTimePoint(now);
    SaveLoadManager::Save();
}

int GiftSpawner::DecrementRoundsSinceLastEarnOpportunity() {
    GiftSpawner& self = Instance();
    self.RoundsSinceLastEarnOppurtunty = self.RoundsSinceLastEarnOppurtunty > 0 ? self.RoundsSinceLastEarnOppurtunty - 1 : 0;
    SaveLoadManager::Save();
    return self.RoundsSinceLastEarnOppurtunty;
}

void GiftSpawner::MendImpossibleValues(std::string_view _path) {
    SaveMending::KeepWithin(fmt::format("{}.FreeGiftWaitTier", _path), FreeGiftWaitTier, 0, TopFreeGiftWaitTier);
    SaveMending::KeepWithin(fmt::format("{}.RoundsSinceLastEarnOppurtunty", _path), RoundsSinceLastEarnOppurtunty, 0,
                            std::max(RoundsTillEarnOpportunity, RoundsTillFirstEarnOpportunity));
}

void GiftSpawner::ResetRoundsSinceLastEarnOpportunity() {
    Instance().RoundsSinceLastEarnOppurtunty = engine::Random::Range(1, RoundsTillEarnOpportunity + 1);
    SaveLoadManager::Save();
}

}  // namespace game
