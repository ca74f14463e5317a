#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Assert.h"
#include "game/core/PlayerManager.h"
#include "tests/game/core/ProgressFixture.h"

namespace {

using game::ModType;

class PlayerManagerMods : public progress_testing::ProgressFixture {};

TEST_F(PlayerManagerMods, EquippingTheOtherSlotsModMovesIt) {
    Progress::UnlockMod(ModType::Sap);
    Progress::UnlockMod(ModType::Slow);
    Progress::EquipModSlot1(ModType::Sap);
    Progress::EquipModSlot2(ModType::Sap);
    EXPECT_FALSE(Progress::IsModInSlot1());
    EXPECT_EQ(Progress::GetModSlot2(), ModType::Sap);
    EXPECT_EQ(Progress::SlotTwoIndex(), 4);

    Progress::EquipModSlot1(ModType::Slow);
    Progress::EquipModSlot2(ModType::Slow);
    EXPECT_FALSE(Progress::IsModInSlot1());
    EXPECT_TRUE(Progress::IsModInSlot2(ModType::Slow));
    EXPECT_FALSE(Progress::IsModEquipped(ModType::Sap)) << "the slot's old mod is replaced";
}

TEST_F(PlayerManagerMods, OnlyUnlockedModsGoIntoSlotsAndEmptySlotsCannotBeRead) {
    Progress::EquipModSlot1(ModType::Crit);
    EXPECT_FALSE(Progress::IsModInSlot1());
    EXPECT_THROW(Progress::GetModSlot1(), engine::OutOfRangeError);
    EXPECT_THROW(Progress::GetModSlot2(), engine::OutOfRangeError);

    Progress::UnlockMod(ModType::Crit);
    Progress::EquipModSlot1(ModType::Crit);
    EXPECT_EQ(Progress::GetModSlot1(), ModType::Crit);
    Progress::UnequipModSlot1();
    EXPECT_EQ(Progress::SlotOneIndex(), -1);
}

TEST_F(PlayerManagerMods, UpgradesStopAtFiveAndNeedAnUnlockedMod) {
    Progress::UpgradeMod(ModType::Heal);
    EXPECT_EQ(Progress::GetModUpgrade(ModType::Heal), 0);

    Progress::UnlockMod(ModType::Heal);
    for (int i = 0; i < 7; ++i) Progress::UpgradeMod(ModType::Heal);
    EXPECT_EQ(Progress::NumberOfUpgrades(ModType::Heal), 5);
    Progress::UnlockMod(ModType::Heal);
    EXPECT_EQ(Progress::GetModUpgrade(ModType::Heal), 5) << "unlocking again keeps the level";
}

TEST_F(PlayerManagerMods, UnlockedModsListInEnumerationOrder) {
    for (const ModType type : {ModType::Slow, ModType::Poison, ModType::IdleEarn}) Progress::UnlockMod(type);
    EXPECT_EQ(Progress::GetUnlockedMods(), (std::vector<ModType>{ModType::Poison, ModType::IdleEarn, ModType::Slow}));
    EXPECT_TRUE(Progress::IsModUnlocked(ModType::IdleEarn));
    EXPECT_FALSE(Progress::IsModUnlocked(ModType::Gear));
}

}  // namespace
