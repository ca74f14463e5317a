#pragma once

#include <cstdint>

#include "game/core/GameEnums.h"

namespace game {

// Why a mod cannot be bought, upgraded or equipped now; None when it can.
enum class ModRefusal { None, AlreadyOwned, NotOwned, LockedByLevel, MaxLevel, TooPoor, NotEnoughChips, SlotUnavailable };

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
    // Chips are taken from the mod's own kind first, the rest from wildcards.
    int TakenFromOwn() const;
    int TakenFromWildcards() const { return chipCost - TakenFromOwn(); }
};

// The rules of the mod tab: buying a mod, upgrading it with gold and chips, and putting it into
// one of the two slots (the second only after the first promotion). The Apply operations change
// the progress record only; the caller's purchase takes the gold and saves once for all of it.
class ModUpgrades {
public:
    static constexpr int Slot1 = 1;
    static constexpr int Slot2 = 2;

    // AlreadyOwned, LockedByLevel (the 3rd, 5th, 7th and 9th mod wait for a power level), TooPoor.
    static ModRefusal CheckPurchase(ModType _mod);
    // Unlocks the mod at level 0 and puts it into slot 1 if that is empty, else into an empty
    // usable slot 2. Refuses (changing nothing) what CheckPurchase refuses for any reason but gold.
    static ModRefusal ApplyPurchase(ModType _mod);

    static ModUpgradeQuote Quote(ModType _mod);
    // NotOwned, MaxLevel, LockedByLevel (levels 3 and 4 wait for power level 20 and 30),
    // NotEnoughChips, TooPoor.
    static ModRefusal CheckUpgrade(ModType _mod);
    static ModRefusal CheckUpgrade(const ModUpgradeQuote& _quote);
    // Raises the mod one level and takes the quote's chips, own kind first. The quote must be the
    // mod's current one; the gold is the caller's. Refuses (changing nothing) when the chips,
    // the level lock or the level cap refuse.
    static ModRefusal ApplyUpgrade(const ModUpgradeQuote& _quote);

    // 1, or 2 after the first promotion.
    static int UsableSlots();
    // Puts an owned mod into slot 1 or a usable slot 2; it leaves the other slot if it was there.
    static ModRefusal Equip(ModType _mod, int _slot);
    // Takes the mod out of whichever slot holds it.
    static void Unequip(ModType _mod);
};

}  // namespace game
