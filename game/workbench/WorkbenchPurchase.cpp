/*
 * Checks a price against the player's gold, shards and chips, and carries out the purchase. Buy
 * lets Check settle every refusal before it touches anything, then takes the currency, takes the
 * chips, runs the callback and saves once. That order matters, because there is no step that gives
 * a payment back.
 */
#include "game/workbench/WorkbenchPurchase.h"

#include <algorithm>

#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"

namespace game {

namespace {

// A negative count also counts as asked; Check turns it down before any chips are taken.
bool ChipsAsked(const PurchasePrice& _price) { return _price.chips != 0; }

}  // namespace

PurchaseRefusal WorkbenchPurchase::Check(const PurchasePrice& _price) {
    if (SaveLoadManager::saveLoadBlocked) return PurchaseRefusal::Busy;
    // Wildcard is refused as the kind because its stock would be added twice below: 2 wildcards
    // would pass for 4.
    if (_price.chips < 0 || (ChipsAsked(_price) && (_price.chip == ChipType::None || _price.chip == ChipType::Wildcard)))
        return PurchaseRefusal::BadPrice;
    const bool currencyAsked = _price.currency != CurrencyType::None && _price.amount > 0;
    // A free purchase is refused: at least one of currency and chips must be asked.
    if (!currencyAsked && !ChipsAsked(_price)) return PurchaseRefusal::BadPrice;
    if (_price.currency == CurrencyType::Gold && PlayerManager::GoldCount() < _price.amount) return PurchaseRefusal::TooPoor;
    if (_price.currency == CurrencyType::Shard && PlayerManager::HeartShardCount() < _price.amount)
        return PurchaseRefusal::TooPoor;
    // Summed in 64 bits: two counts near the int32 limit never wrap into a small number.
    const std::int64_t chipsAtHand = std::int64_t{PlayerManager::ChipsOwned(_price.chip)} + PlayerManager::ChipsOwned(ChipType::Wildcard);
    if (ChipsAsked(_price) && chipsAtHand < _price.chips)
        return PurchaseRefusal::TooFewChips;
    return PurchaseRefusal::None;
}

// The kind's own chips go first. With 2 of the kind and a price of 3, this gives 2 and one
// wildcard covers the rest.
std::int32_t WorkbenchPurchase::ChipsFromKind(const PurchasePrice& _price) {
    if (!ChipsAsked(_price)) return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(PlayerManager::ChipsOwned(_price.chip), _price.chips));
}

PurchaseRefusal WorkbenchPurchase::Buy(const PurchasePrice& _price, const std::function<void()>& _record) {
    const PurchaseRefusal refusal = Check(_price);
    if (refusal != PurchaseRefusal::None) return refusal;
    // Nothing below saves until the purchase is recorded: the save at the end holds all of it.
    if (_price.currency == CurrencyType::Gold && _price.amount > 0) PlayerManager::DecrementGear(_price.amount);
    if (_price.currency == CurrencyType::Shard && _price.amount > 0) {
        // Setting the count saves at once, so the shards go with the save below instead.
        const bool wasBlocked = SaveLoadManager::saveLoadBlocked;
        SaveLoadManager::saveLoadBlocked = true;
        // Check has compared the count with the amount, so the subtraction cannot pass below zero.
        PlayerManager::SetHeartShardCount(PlayerManager::HeartShardCount() - _price.amount);
        SaveLoadManager::saveLoadBlocked = wasBlocked;
    }
    if (ChipsAsked(_price)) {
        auto& inventory = PlayerManager::ChipInventory();
        // Worked out before either count changes, since it reads the live inventory.
        const std::int32_t fromKind = ChipsFromKind(_price);
        inventory[_price.chip] -= fromKind;
        // Cannot go negative: Check made sure the kind and the wildcards together cover the price.
        inventory[ChipType::Wildcard] -= _price.chips - fromKind;
    }
    // An empty std::function would throw when called, after the payment was taken, so it is
    // skipped.
    if (_record) _record();
    SaveLoadManager::Save();
    return PurchaseRefusal::None;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view WorkbenchPurchase::RefusalTerm(PurchaseRefusal _refusal, CurrencyType _currency) {
    switch (_refusal) {
        case PurchaseRefusal::None: return {};
        case PurchaseRefusal::TooPoor: return _currency == CurrencyType::Shard ? "Upgrade/NotEnoughShards" : "Upgrade/NotEnoughGold";
        case PurchaseRefusal::TooFewChips: return "Upgrade/NotEnoughChips";
        case PurchaseRefusal::BadPrice:
        case PurchaseRefusal::Busy: return "Upgrade/CannotBuy";
    }
    return "Upgrade/CannotBuy";
}

}  // namespace game
