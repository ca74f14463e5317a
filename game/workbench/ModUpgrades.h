#pragma once

#include <cstdint>

#include "game/core/GameEnums.h"
#include "game/workbench/WorkbenchPurchase.h"

namespace game {

// Why a mod cannot be bought, upgraded or equipped now; None when it can.
// Stale: the mod changed since the player saw the price. Busy: a save or load is under way.
enum class ModRefusal { None, AlreadyOwned, NotOwned, LockedByLevel, MaxLevel, TooPoor, NotEnoughChips, SlotUnavailable, Stale, Busy };

// What the next upgrade of a mod asks and what the player holds against it.
struct ModUpgradeQuote {
    ModType mod = ModType::Poison;
    ChipType chip = ChipType::None;
    int level = 0;
    int gearCost = 0;
    int chipCost = 0;
    int ownChips = 0;
    int wildcards = 0;
    std::uint32_t gold = 0;
    // The power level the upgrade waits for, or -1.
    int requiredLevel = -1;

    int ChipsHeld() const { return ownChips + wildcards; }
    // The upgrade as a workbench purchase: the gold, and the chips of the mod's kind (wildcards
    // make up what the kind lacks).
    PurchasePrice Price() const;
};

// The rules of the mod tab: buying a mod, upgrading it with gold and chips, and putting it into
// one of the two slots (the second only after the first promotion). Buying and upgrading pay
// through the workbench's one purchase path: the price is taken and the mod recorded in one save,
// or nothing happens.
class ModUpgrades {
public:
    static constexpr int Slot1 = 1;
    static constexpr int Slot2 = 2;

    // AlreadyOwned, LockedByLevel (the 3rd, 5th, 7th and 9th mod wait for a power level), TooPoor.
    static ModRefusal CheckPurchase(ModType _mod);
    // What a bought mod records: unlocked at level 0, put into slot 1 if that is empty, else into
    // an empty usable slot 2. The purchase dialog runs it once it has taken the gold; it changes
    // nothing (and says why) when the mod cannot be bought for a reason other than gold.
    static ModRefusal ApplyPurchase(ModType _mod);
    // Pays 200 gold and records the mod, in one save; nothing when CheckPurchase refuses.
    static ModRefusal Buy(ModType _mod);

    static ModUpgradeQuote Quote(ModType _mod);
    // NotOwned, MaxLevel, LockedByLevel (levels 3 and 4 wait for power level 20 and 30),
    // NotEnoughChips, TooPoor.
    static ModRefusal CheckUpgrade(ModType _mod);
    static ModRefusal CheckUpgrade(const ModUpgradeQuote& _quote);
    // Pays the quote's gold and chips and raises the mod one level, in one save. The quote is the
    // one the player saw: if the mod has moved on a level since, or the record no longer covers
    // the price, nothing happens and the answer says why.
    static ModRefusal Upgrade(const ModUpgradeQuote& _quote);

    // 1, or 2 after the first promotion.
    static int UsableSlots();
    // Puts an owned mod into slot 1 or a usable slot 2; it leaves the other slot if it was there.
    static ModRefusal Equip(ModType _mod, int _slot);
    // Takes the mod out of whichever slot holds it.
    static void Unequip(ModType _mod);
};

}  // namespace game
