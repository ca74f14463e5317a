/*
 * Decides whether a mod can be bought, upgraded or equipped, and carries it out. The checks change
 * nothing and answer the first refusal they meet. Buy and Upgrade run their check, then hand a
 * price and a recording callback to WorkbenchPurchase::Buy, which takes the payment, runs the
 * callback and saves. Quote gathers prices and holdings into one snapshot, so a dialog can show
 * them and Upgrade can later tell whether the mod's level has moved.
 */
#include "game/workbench/ModUpgrades.h"

#include <algorithm>

#include "game/core/DesignValuesCosts.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/PlayerManager.h"
#include "game/mods/ModHelper.h"

namespace game {

namespace {

// The sign is tested before the cast, since -1 would turn into 4294967295. A cost of 0 is
// affordable with no gold.
bool Affords(std::uint32_t _gold, int _cost) { return _cost >= 0 && _gold >= static_cast<std::uint32_t>(_cost); }

// Everything an upgrade needs but the gold.
ModRefusal CheckMaterials(const ModUpgradeQuote& _quote) {
    // The order picks the reason the player gets: a mod at its top level answers MaxLevel even
    // when it is short of chips too.
    if (!PlayerManager::IsModUnlocked(_quote.mod)) return ModRefusal::NotOwned;
    if (_quote.level >= PlayerManager::MaxModUpgrade) return ModRefusal::MaxLevel;
    if (_quote.requiredLevel != -1) return ModRefusal::LockedByLevel;
    if (_quote.ChipsHeld() < _quote.chipCost) return ModRefusal::NotEnoughChips;
    return ModRefusal::None;
}

ModRefusal FromPurchase(PurchaseRefusal _refusal) {
    switch (_refusal) {
        case PurchaseRefusal::None: return ModRefusal::None;
        case PurchaseRefusal::TooPoor: return ModRefusal::TooPoor;
        case PurchaseRefusal::TooFewChips: return ModRefusal::NotEnoughChips;
        // ModRefusal has no value for a bad price, so it is answered as Busy.
        case PurchaseRefusal::BadPrice:
        case PurchaseRefusal::Busy: break;
    }
    return ModRefusal::Busy;
}

// Leaves gold out so that ApplyPurchase can use it after payment: with exactly 200 gold, the
// purchase leaves 0 and a gold test would then refuse.
ModRefusal CheckUnlock(ModType _mod) {
    if (PlayerManager::IsModUnlocked(_mod)) return ModRefusal::AlreadyOwned;
    if (DesignValues::Cutoffs::GetLevelToBuyMod(_mod) != -1) return ModRefusal::LockedByLevel;
    return ModRefusal::None;
}

}  // namespace

PurchasePrice ModUpgradeQuote::Price() const {
    // A negative cost becomes 0 here, as the cast would otherwise wrap it into a huge price.
    return {CurrencyType::Gold, static_cast<std::uint32_t>(std::max(gearCost, 0)), chip, chipCost};
}


ModRefusal ModUpgrades::CheckPurchase(ModType _mod) {
    if (const ModRefusal refusal = CheckUnlock(_mod); refusal != ModRefusal::None) return refusal;
    if (!Affords(PlayerManager::GoldCount(), static_cast<int>(DesignValues::Costs::ModPurchaseCost))) return ModRefusal::TooPoor;
    return ModRefusal::None;
}

ModRefusal ModUpgrades::ApplyPurchase(ModType _mod) {
    if (const ModRefusal refusal = CheckUnlock(_mod); refusal != ModRefusal::None) return refusal;
    PlayerManager::UnlockMod(_mod);
    // Slot 1 is filled first. With no free usable slot the mod is still unlocked, just not
    // equipped.
    if (!PlayerManager::IsModInSlot1())
        PlayerManager::EquipModSlot1(_mod);
    else if (UsableSlots() == 2 && !PlayerManager::IsModInSlot2())
        PlayerManager::EquipModSlot2(_mod);
    return ModRefusal::None;
}

ModRefusal ModUpgrades::Buy(ModType _mod) {
    if (const ModRefusal refusal = CheckPurchase(_mod); refusal != ModRefusal::None) return refusal;
    const PurchasePrice price{CurrencyType::Gold, DesignValues::Costs::ModPurchaseCost};
    return FromPurchase(WorkbenchPurchase::Buy(price, [_mod] { ApplyPurchase(_mod); }));
}

ModUpgradeQuote ModUpgrades::Quote(ModType _mod) {
    ModUpgradeQuote quote;
    quote.mod = _mod;
    // The kind has to be known before its chips are counted below.
    quote.chip = ModHelper::GetChipForMod(_mod);
    quote.level = PlayerManager::GetModUpgrade(_mod);
    DesignValues::Costs::GetCostForModUpgrade(_mod, quote.gearCost, quote.chipCost);
    quote.ownChips = PlayerManager::ChipsOwned(quote.chip);
    quote.wildcards = PlayerManager::ChipsOwned(ChipType::Wildcard);
    quote.gold = PlayerManager::GoldCount();
    quote.requiredLevel = DesignValues::Cutoffs::GetLevelToBuyModStat(_mod);
    return quote;
}

ModRefusal ModUpgrades::CheckUpgrade(ModType _mod) { return CheckUpgrade(Quote(_mod)); }

// Judges the numbers in the quote, except ownership, which CheckMaterials reads live.
ModRefusal ModUpgrades::CheckUpgrade(const ModUpgradeQuote& _quote) {
    if (const ModRefusal refusal = CheckMaterials(_quote); refusal != ModRefusal::None) return refusal;
    if (!Affords(_quote.gold, _quote.gearCost)) return ModRefusal::TooPoor;
    return ModRefusal::None;
}

ModRefusal ModUpgrades::Upgrade(const ModUpgradeQuote& _quote) {
    // Checked against the record as it is now, not as the dialog saw it.
    const ModUpgradeQuote now = Quote(_quote.mod);
    // Stops a repeated confirm from buying twice: a quote taken at level 1 is refused once the mod
    // is at level 2. Gold or chips spent meanwhile are caught by the next check.
    if (now.level != _quote.level) return ModRefusal::Stale;
    if (const ModRefusal refusal = CheckUpgrade(now); refusal != ModRefusal::None) return refusal;
    const ModType mod = now.mod;
    return FromPurchase(WorkbenchPurchase::Buy(now.Price(), [mod] { PlayerManager::UpgradeMod(mod); }));
}

int ModUpgrades::UsableSlots() { return DesignValues::Cutoffs::CanUseSecondModSlot() ? 2 : 1; }

ModRefusal ModUpgrades::Equip(ModType _mod, int _slot) {
    // Ownership comes first, so a mod not owned answers NotOwned whatever the slot number.
    if (!PlayerManager::IsModUnlocked(_mod)) return ModRefusal::NotOwned;
    if (_slot == Slot1) {
        PlayerManager::EquipModSlot1(_mod);
        return ModRefusal::None;
    }
    if (_slot == Slot2 && UsableSlots() == 2) {
        PlayerManager::EquipModSlot2(_mod);
        return ModRefusal::None;
    }
    return ModRefusal::SlotUnavailable;
}

void ModUpgrades::Unequip(ModType _mod) {
    // Both slots are tested separately; a mod in neither changes nothing.
    if (PlayerManager::IsModInSlot1(_mod)) PlayerManager::UnequipModSlot1();
    if (PlayerManager::IsModInSlot2(_mod)) PlayerManager::UnequipModSlot2();
}

}  // namespace game
