/*
 * Works out what the workbench can sell for a heroine and records stat and ability purchases. Each
 * offer function first rules out cases where buying makes no sense, then leaves the level gate and
 * the price check to Priced. The offers only read the progress; the Record functions change it.
 */
#include "game/workbench/WorkbenchOffers.h"

#include "game/core/DesignValuesCosts.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/PlayerManager.h"

namespace game {

Offer WorkbenchOffers::Priced(PurchaseType _type, PurchasePrice _price, int _requiredLevel) {
    Offer offer{_type, _price, OfferState::Open, -1};
    // The level gate outranks the price, so a locked offer never shows as TooPoor. -1 means no
    // gate.
    if (_requiredLevel != -1) {
        offer.state = OfferState::LockedByLevel;
        offer.requiredLevel = _requiredLevel;
    } else if (WorkbenchPurchase::Check(_price) != PurchaseRefusal::None) {
        offer.state = OfferState::TooPoor;
    }
    return offer;
}

Offer WorkbenchOffers::StatOffer(Alien _alien, StatType _stat) {
    // Returns an empty price, because the stat price depends on the stats of an unlocked heroine,
    // which are read only after this test.
    if (_alien == Alien::None || !PlayerManager::IsGirlUnlocked(_alien)) return {PurchaseType::Stat, {}, OfferState::Unavailable};
    const AcquiredStats& stats = PlayerManager::Instance().GetAcquiredStatForGirl(_alien);
    const PurchasePrice price{DesignValues::Costs::StatCurrency, DesignValues::Costs::GetCostForStat(stats)};
    // A maxed stat still carries its price, but skips the level and money checks.
    if (stats.IsStatMaxed(_stat)) return {PurchaseType::Stat, price, OfferState::MaxLevel};
    return Priced(PurchaseType::Stat, price, DesignValues::Cutoffs::GetLevelToBuyStat());
}

Offer WorkbenchOffers::AbilityOffer(Alien _alien, AbiltyType _ability) {
    const PurchasePrice price{DesignValues::Costs::AbilityCurrency, DesignValues::Costs::AbilityCost};
    if (_alien == Alien::None || !PlayerManager::IsGirlUnlocked(_alien)) return {PurchaseType::Ability, price, OfferState::Unavailable};
    if (PlayerManager::Instance().GetAcquiredStatForGirl(_alien)[_ability])
        return {PurchaseType::Ability, price, OfferState::AlreadyOwned};
    return Priced(PurchaseType::Ability, price, DesignValues::Cutoffs::GetLevelToBuyAbility());
}

std::uint32_t WorkbenchOffers::HeroineCost() {
    // With one heroine or none unlocked the next is the first extra one; from two on, the second
    // price applies.
    return PlayerManager::NumberofGirlUnlocked() <= 1 ? DesignValues::Costs::FirstAlienCost : DesignValues::Costs::SecondAlienCost;
}

Offer WorkbenchOffers::HeroineOffer(Alien _alien) {
    const PurchasePrice price{CurrencyType::Gold, HeroineCost()};
    if (_alien == Alien::None) return {PurchaseType::Character, price, OfferState::Unavailable};
    if (PlayerManager::IsGirlUnlocked(_alien)) return {PurchaseType::Character, price, OfferState::AlreadyOwned};
    return Priced(PurchaseType::Character, price, DesignValues::Cutoffs::GetLevelToBuyAlien());
}

// Neither checks nor pays, so it belongs in the callback of WorkbenchPurchase::Buy, after the
// offer was found buyable.
void WorkbenchOffers::RecordStat(Alien _alien, StatType _stat) {
    PlayerManager::Instance().GetAcquiredStatForGirl(_alien).IncrementStat(_stat);
}

void WorkbenchOffers::RecordAbility(Alien _alien, AbiltyType _ability) {
    PlayerManager::Instance().GetAcquiredStatForGirl(_alien).UnlockAbility(_ability);
}

}  // namespace game
