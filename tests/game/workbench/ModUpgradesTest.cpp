#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/core/PlayerManager.h"
#include "game/mods/ModHelper.h"
#include "game/util/Utilities.h"
#include "game/workbench/ModUpgrades.h"
#include "tests/support/SaveCountingStore.h"

namespace {

using game::ChipType;
using game::ModHelper;
using game::ModRefusal;
using game::ModType;
using game::ModUpgrades;
using game::PlayerManager;

class ModUpgradesTest : public ::testing::Test {
protected:
    // A player at _level (promoted as often as that level needs) with _gold and the given chips;
    // _promoted promotes at least once, which opens the second slot.
    static void Player(int _level, std::uint32_t _gold, int _own = 0, int _wild = 0, ChipType _kind = ChipType::Power,
                       bool _promoted = false) {
        PlayerManager::ReplaceInstance(PlayerManager{});
        const int promotions = _level > 20 ? 2 : (_level > 10 || _promoted) ? 1 : 0;
        for (int i = 0; i < promotions; ++i) {
            PlayerManager::SetPowerLevel(10 * (i + 1));
            PlayerManager::Promote();
        }
        PlayerManager::SetPowerLevel(_level);
        ASSERT_EQ(PlayerManager::PowerLevel(), std::max(_level, 10 * promotions + (promotions ? 1 : 0)));
        PlayerManager::IncrementGear(_gold);
        PlayerManager::ChipInventory()[_kind] = _own;
        PlayerManager::ChipInventory()[ChipType::Wildcard] = _wild;
    }
    static int Chips(ChipType _kind) { return PlayerManager::ChipInventory()[_kind]; }
    static void OwnAtLevel(ModType _mod, int _level) {
        PlayerManager::UnlockMod(_mod);
        for (int i = 0; i < _level; ++i) PlayerManager::UpgradeMod(_mod);
    }

    testing_support::SaveCountingStore store;
};

TEST_F(ModUpgradesTest, EveryModIsUpgradedWithTheChipKindOfItsFamily) {
    const std::pair<ModType, ChipType> table[] = {
        {ModType::Poison, ChipType::Power},          {ModType::Gear, ChipType::Utility},  {ModType::Heal, ChipType::Defense},
        {ModType::Shield, ChipType::Defense},        {ModType::Sap, ChipType::Power},     {ModType::Drain, ChipType::Utility},
        {ModType::IdleEarn, ChipType::Utility},      {ModType::ActiveRefresh, ChipType::Defense},
        {ModType::Crit, ChipType::Power},            {ModType::Slow, ChipType::Power},
    };
    for (const auto& [mod, chip] : table) EXPECT_EQ(ModHelper::GetChipForMod(mod), chip) << static_cast<int>(mod);
    try {
        ModHelper::GetChipForMod(static_cast<ModType>(10));
        FAIL() << "a value outside the ten mods has no chip kind";
    } catch (const engine::OutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "no mod type left to check");
    }
}

TEST_F(ModUpgradesTest, PurchaseIsRefusedWhenOwnedGatedByLevelOrTooPoor) {
    const struct {
        const char* name;
        int level;
        std::uint32_t gold;
        int alreadyOwned;  // mods bought before (from Poison on); the row tried is Slow
        ModRefusal expected;
    } cases[] = {
        {"first mod with 200 gold", 1, 200, 0, ModRefusal::None},
        {"199 gold", 1, 199, 0, ModRefusal::TooPoor},
        {"third mod below level 5", 4, 1000, 2, ModRefusal::LockedByLevel},
        {"third mod at level 5", 5, 1000, 2, ModRefusal::None},
        {"fourth mod is open at level 1", 1, 1000, 3, ModRefusal::None},
        {"fifth mod below level 10", 9, 1000, 4, ModRefusal::LockedByLevel},
        {"ninth mod below level 25", 24, 1000, 8, ModRefusal::LockedByLevel},
    };
    for (const auto& c : cases) {
        Player(c.level, c.gold);
        for (int i = 0; i < c.alreadyOwned; ++i) PlayerManager::UnlockMod(game::Utilities::GetEnum<ModType>(i));
        EXPECT_EQ(ModUpgrades::CheckPurchase(ModType::Slow), c.expected) << c.name;
    }
    Player(1, 1000);
    PlayerManager::UnlockMod(ModType::Slow);
    EXPECT_EQ(ModUpgrades::CheckPurchase(ModType::Slow), ModRefusal::AlreadyOwned);
    EXPECT_EQ(ModUpgrades::ApplyPurchase(ModType::Slow), ModRefusal::AlreadyOwned);
}

TEST_F(ModUpgradesTest, BuyingPays200GoldAndRecordsTheModInOneSave) {
    Player(1, 250);
    const int saves = store.saves;
    EXPECT_EQ(ModUpgrades::Buy(ModType::Gear), ModRefusal::None);
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    EXPECT_TRUE(PlayerManager::IsModUnlocked(ModType::Gear));
    EXPECT_EQ(store.saves, saves + 1);
    // Too poor for the next one, then already owned: nothing taken, nothing saved.
    EXPECT_EQ(ModUpgrades::Buy(ModType::Heal), ModRefusal::TooPoor);
    EXPECT_EQ(ModUpgrades::Buy(ModType::Gear), ModRefusal::AlreadyOwned);
    EXPECT_FALSE(PlayerManager::IsModUnlocked(ModType::Heal));
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    EXPECT_EQ(store.saves, saves + 1);
}

TEST_F(ModUpgradesTest, ABoughtModStartsAtLevelZeroAndTakesTheFirstFreeUsableSlot) {
    Player(1, 0);
    EXPECT_EQ(ModUpgrades::ApplyPurchase(ModType::Crit), ModRefusal::None);
    EXPECT_TRUE(PlayerManager::IsModUnlocked(ModType::Crit));
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Crit), 0);
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Crit));
    // Slot 1 full and no promotion: the next mod stays off.
    EXPECT_EQ(ModUpgrades::ApplyPurchase(ModType::Heal), ModRefusal::None);
    EXPECT_FALSE(PlayerManager::IsModEquipped(ModType::Heal));
    EXPECT_EQ(PlayerManager::GoldCount(), 0u) << "the gold is the purchase's, not the rule's";

    Player(11, 0, 0, 0, ChipType::Power, true);
    ModUpgrades::ApplyPurchase(ModType::Crit);
    ModUpgrades::ApplyPurchase(ModType::Heal);
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Crit));
    EXPECT_TRUE(PlayerManager::IsModInSlot2(ModType::Heal));
    // Both full: the third stays off.
    ModUpgrades::ApplyPurchase(ModType::Gear);
    EXPECT_FALSE(PlayerManager::IsModEquipped(ModType::Gear));
}

TEST_F(ModUpgradesTest, TheUpgradeQuoteFollowsTheLevel) {
    const struct {
        int level;
        int gear;
        int chips;
    } table[] = {{0, 150, 1}, {1, 200, 1}, {2, 250, 1}, {3, 300, 2}, {4, 350, 3}};
    for (const auto& row : table) {
        Player(30, 0, 4, 1, ChipType::Utility);
        OwnAtLevel(ModType::Gear, row.level);
        const game::ModUpgradeQuote quote = ModUpgrades::Quote(ModType::Gear);
        EXPECT_EQ(quote.chip, ChipType::Utility);
        EXPECT_EQ(quote.gearCost, row.gear) << row.level;
        EXPECT_EQ(quote.chipCost, row.chips) << row.level;
        EXPECT_EQ(quote.ChipsHeld(), 5);
    }
}

TEST_F(ModUpgradesTest, UpgradeRefusals) {
    const struct {
        const char* name;
        int powerLevel;
        int modLevel;  // -1: not owned
        std::uint32_t gold;
        int own;
        int wild;
        ModRefusal expected;
    } cases[] = {
        {"not owned", 30, -1, 1000, 5, 5, ModRefusal::NotOwned},
        {"at level 5", 30, 5, 1000, 5, 5, ModRefusal::MaxLevel},
        {"level 3 below power level 20", 19, 3, 1000, 5, 5, ModRefusal::LockedByLevel},
        {"level 3 at power level 20", 20, 3, 1000, 5, 5, ModRefusal::None},
        {"level 4 below power level 30", 29, 4, 1000, 5, 5, ModRefusal::LockedByLevel},
        {"no chips", 1, 0, 1000, 0, 0, ModRefusal::NotEnoughChips},
        {"a wildcard covers", 1, 0, 150, 0, 1, ModRefusal::None},
        {"149 gold", 1, 0, 149, 1, 0, ModRefusal::TooPoor},
    };
    for (const auto& c : cases) {
        Player(c.powerLevel, c.gold, c.own, c.wild, ChipType::Defense);
        if (c.modLevel >= 0) OwnAtLevel(ModType::Shield, c.modLevel);
        EXPECT_EQ(ModUpgrades::CheckUpgrade(ModType::Shield), c.expected) << c.name;
    }
}

TEST_F(ModUpgradesTest, AnUpgradeTakesTheModsOwnChipsFirstThenWildcards) {
    const struct {
        const char* name;
        int modLevel;
        int own;
        int wild;
        int ownLeft;
        int wildLeft;
    } cases[] = {
        {"level 2 with only wildcards", 2, 0, 2, 0, 1},
        {"level 4 with two own and five wildcards", 4, 2, 5, 0, 4},
        {"level 0 with own chips", 0, 3, 3, 2, 3},
    };
    for (const auto& c : cases) {
        Player(30, 1000, c.own, c.wild, ChipType::Power, true);
        OwnAtLevel(ModType::Poison, c.modLevel);
        const game::ModUpgradeQuote quote = ModUpgrades::Quote(ModType::Poison);
        const int saves = store.saves;
        ASSERT_EQ(ModUpgrades::Upgrade(quote), ModRefusal::None) << c.name;
        EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Poison), c.modLevel + 1) << c.name;
        EXPECT_EQ(Chips(ChipType::Power), c.ownLeft) << c.name;
        EXPECT_EQ(Chips(ChipType::Wildcard), c.wildLeft) << c.name;
        EXPECT_EQ(PlayerManager::GoldCount(), 1000u - static_cast<std::uint32_t>(quote.gearCost)) << c.name;
        EXPECT_EQ(store.saves, saves + 1) << "paid and recorded in one save";
    }
}

TEST_F(ModUpgradesTest, AStaleQuoteUpgradesNothing) {
    Player(30, 1000, 1, 0);
    OwnAtLevel(ModType::Crit, 0);
    const game::ModUpgradeQuote quote = ModUpgrades::Quote(ModType::Crit);
    ASSERT_EQ(ModUpgrades::Upgrade(quote), ModRefusal::None);
    EXPECT_EQ(PlayerManager::GoldCount(), 850u);
    // The same dialog confirmed twice: the second finds the level moved on and takes nothing.
    PlayerManager::ChipInventory()[ChipType::Wildcard] = 3;
    const int saves = store.saves;
    EXPECT_EQ(ModUpgrades::Upgrade(quote), ModRefusal::Stale);
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Crit), 1);
    EXPECT_EQ(Chips(ChipType::Wildcard), 3);
    EXPECT_EQ(PlayerManager::GoldCount(), 850u);
    // The chips or the gold went elsewhere since the quote: refused, nothing taken, nothing saved.
    const game::ModUpgradeQuote second = ModUpgrades::Quote(ModType::Crit);
    PlayerManager::ChipInventory()[ChipType::Wildcard] = 0;
    EXPECT_EQ(ModUpgrades::Upgrade(second), ModRefusal::NotEnoughChips);
    PlayerManager::ChipInventory()[ChipType::Wildcard] = 1;
    PlayerManager::DecrementGear(800);
    EXPECT_EQ(ModUpgrades::Upgrade(second), ModRefusal::TooPoor);
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Crit), 1);
    EXPECT_EQ(Chips(ChipType::Wildcard), 1);
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    EXPECT_EQ(store.saves, saves);
}

TEST_F(ModUpgradesTest, EquipUsesOneSlotBeforeThePromotionAndTwoAfter) {
    Player(5, 0);
    PlayerManager::UnlockMod(ModType::Heal);
    PlayerManager::UnlockMod(ModType::Gear);
    EXPECT_EQ(ModUpgrades::UsableSlots(), 1);
    EXPECT_EQ(ModUpgrades::Equip(ModType::Heal, ModUpgrades::Slot2), ModRefusal::SlotUnavailable);
    EXPECT_FALSE(PlayerManager::IsModInSlot2());
    EXPECT_EQ(ModUpgrades::Equip(ModType::Slow, ModUpgrades::Slot1), ModRefusal::NotOwned);
    EXPECT_EQ(ModUpgrades::Equip(ModType::Heal, ModUpgrades::Slot1), ModRefusal::None);
    EXPECT_EQ(ModUpgrades::Equip(ModType::Gear, ModUpgrades::Slot1), ModRefusal::None);
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Gear)) << "a full slot 1 takes the new mod";

    Player(11, 0, 0, 0, ChipType::Power, true);
    PlayerManager::UnlockMod(ModType::Heal);
    PlayerManager::UnlockMod(ModType::Gear);
    EXPECT_EQ(ModUpgrades::UsableSlots(), 2);
    ModUpgrades::Equip(ModType::Heal, ModUpgrades::Slot1);
    ModUpgrades::Equip(ModType::Gear, ModUpgrades::Slot2);
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Heal));
    EXPECT_TRUE(PlayerManager::IsModInSlot2(ModType::Gear));
    // Moving a mod to the other slot empties the one it left.
    ModUpgrades::Equip(ModType::Heal, ModUpgrades::Slot2);
    EXPECT_FALSE(PlayerManager::IsModInSlot1());
    EXPECT_TRUE(PlayerManager::IsModInSlot2(ModType::Heal));
    ModUpgrades::Unequip(ModType::Heal);
    EXPECT_FALSE(PlayerManager::IsModEquipped(ModType::Heal));
}

}  // namespace
