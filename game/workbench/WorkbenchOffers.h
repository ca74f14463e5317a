#pragma once

#include "game/core/GameEnums.h"
#include "game/workbench/WorkbenchPurchase.h"

namespace game {

// Whether a workbench purchase can be made now, and if not, why.
enum class OfferState {
    Open,
    // The price is more than the player has.
    TooPoor,
    // The power level the purchase waits for is not reached (requiredLevel says which).
    LockedByLevel,
    // A heroine or an ability that is already owned.
    AlreadyOwned,
    // A stat at its three bought points.
    MaxLevel,
    // Nothing to buy for: no heroine, or a stat or ability of a heroine still locked.
    Unavailable,
};

// One purchase as the workbench offers it: the price from the design tables and its state.
struct Offer {
    PurchaseType type = PurchaseType::Stat;
    PurchasePrice price;
    OfferState state = OfferState::Unavailable;
    // The level a LockedByLevel offer waits for; -1 otherwise.
    int requiredLevel = -1;
    bool Buyable() const { return state == OfferState::Open; }
};

// The offers of the Aliens tab, worked out from the live progress. The level gates follow the
// active heroine, which is the heroine the tab shows whenever she is unlocked.
class WorkbenchOffers {
public:
    // One more point in _stat for _alien (price GetCostForStat of her bought stats).
    static Offer StatOffer(Alien _alien, StatType _stat);
    // _ability for _alien, 300 gold.
    static Offer AbilityOffer(Alien _alien, AbiltyType _ability);
    // The locked heroine _alien herself, 1000 gold.
    static Offer HeroineOffer(Alien _alien);
    // The price of the next heroine: the first and the second extra one both cost 1000.
    static std::uint32_t HeroineCost();
    // Records each purchase in the progress (the purchase path pays and saves around it).
    static void RecordStat(Alien _alien, StatType _stat);
    static void RecordAbility(Alien _alien, AbiltyType _ability);

private:
    // The state of an offer whose own conditions are met: too poor, or open.
    static Offer Priced(PurchaseType _type, PurchasePrice _price, int _requiredLevel);
};

}  // namespace game
