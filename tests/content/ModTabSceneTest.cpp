#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BBaseRestrictionUI.h"
#include "game/workbench/BModTab.h"
#include "game/workbench/BModUpgradeOverlay.h"
#include "game/workbench/BSingleModUpgrade.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ShippedTexts.h"

namespace {

using game::ChipType;
using game::ModType;
using game::PlayerManager;

// The workbench as a player meets it: the stored progress, the "Upgrade" scene, taps on buttons.
class ModTabScene : public ::testing::Test {
protected:
    // Stores the progress the test set up and opens the workbench on its Mod tab.
    void OpenModTab() {
        game::SaveLoadManager::Save();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Upgrade"));
        game.Step(1.0);
        Tap(game.world->Find("Mod Tab")->GetComponent<engine::Button>());
        game.Step(1.0);
        ASSERT_NE(game::BModTab::Instance(), nullptr);
    }
    void Tap(const engine::Button* _button) {
        ASSERT_NE(_button, nullptr);
        const engine::Rect rect = _button->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        const engine::Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, centre});
        game.StepFrame();
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, centre});
        game.StepFrame();
    }
    // The row of the mod, scrolled into view as a player would before tapping it.
    game::BSingleModUpgrade& Row(ModType _mod) {
        game::BModTab& tab = *game::BModTab::Instance();
        game::BSingleModUpgrade& row = *tab.RowOf(_mod);
        const auto& rows = tab.Rows();
        const auto index = std::find_if(rows.begin(), rows.end(), [&row](const auto& _r) { return _r.Get() == &row; }) - rows.begin();
        engine::ScrollRect* list = game.world->Find("Mod List")->GetComponent<engine::ScrollRect>();
        const float hidden = tab.rowParent->sizeDelta.y - list->gameObject().GetComponent<engine::RectTransform>()->GetSize().y;
        list->SetVerticalNormalizedPosition(std::clamp(1.0f - game::BModTab::RowStep * static_cast<float>(index) / hidden, 0.0f, 1.0f));
        game.StepFrame();
        return row;
    }
    // Buys the row's mod through the purchase dialog.
    void Buy(ModType _mod) {
        Tap(Row(_mod).purchaseUpgradeButton.Get());
        game.Step(0.6);
        Tap(game::BUpgradeConfirm::Instance()->confirm.Get());
        game.Step(0.6);
    }
    static const engine::UIImage& SlotIcon(const engine::Ref<engine::UIImage>& _icon) { return *_icon.Get(); }
    static std::string EquipLabel(game::BSingleModUpgrade& _row) {
        return _row.equipButton->gameObject().GetComponentInChildren<game::LocalizedText>(true)->Term();
    }

    // Before the game, so the labels let go of the texts before the texts go.
    testing_support::ShippedTexts texts;
    testing_support::HeadlessGame game;
};

TEST_F(ModTabScene, BuyingAModPutsItIntoTheFreeSlotAndEquippingAnotherTakesTheSlot) {
    PlayerManager::IncrementGear(450);
    OpenModTab();
    game::BSingleModUpgrade& sap = Row(ModType::Sap);
    const engine::UIImage& slot1 = SlotIcon(sap.slot1Icon);
    EXPECT_FALSE(slot1.IsEnabled()) << "no mod equipped yet";
    EXPECT_FALSE(sap.equipButton->interactable) << "a mod not bought cannot be equipped";

    Buy(ModType::Sap);
    EXPECT_EQ(PlayerManager::GoldCount(), 250u);
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Sap));
    EXPECT_TRUE(slot1.IsEnabled());
    EXPECT_EQ(slot1.sprite, (*sap.data)[ModType::Sap].Equipped);
    EXPECT_EQ(EquipLabel(sap), sap.unequip);
    // The stored record has it too.
    game::SaveLoadManager::Load();
    EXPECT_TRUE(PlayerManager::IsModUnlocked(ModType::Sap));
    EXPECT_EQ(PlayerManager::GoldCount(), 250u);

    // Slot 1 is taken and there is no second slot before the promotion: the next mod stays off.
    game::BSingleModUpgrade& heal = Row(ModType::Heal);
    Buy(ModType::Heal);
    EXPECT_TRUE(PlayerManager::IsModUnlocked(ModType::Heal));
    EXPECT_FALSE(PlayerManager::IsModEquipped(ModType::Heal));
    EXPECT_EQ(EquipLabel(heal), heal.equip);
    EXPECT_FALSE(game::BModTab::Instance()->slot2Display->ActiveSelf()) << "the second slot shows only after a promotion";
    // Equipping it goes straight into slot 1, with no slot chooser.
    Tap(heal.equipButton.Get());
    game.Step(0.5);
    EXPECT_FALSE(heal.ChooserOpen());
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Heal));
    EXPECT_EQ(slot1.sprite, (*heal.data)[ModType::Heal].Equipped);
    EXPECT_EQ(EquipLabel(sap), sap.equip) << "every row's equip button follows";
    EXPECT_EQ(EquipLabel(heal), heal.unequip);
    // And off again.
    Tap(heal.equipButton.Get());
    game.Step(0.3);
    EXPECT_FALSE(PlayerManager::IsModInSlot1());
    EXPECT_FALSE(slot1.IsEnabled());
}

TEST_F(ModTabScene, AfterThePromotionEquippingAsksForTheSlot) {
    PlayerManager::SetPowerLevel(10);
    PlayerManager::Promote();
    PlayerManager::UnlockMod(ModType::Crit);
    PlayerManager::UnlockMod(ModType::Gear);
    PlayerManager::EquipModSlot1(ModType::Crit);
    OpenModTab();
    EXPECT_TRUE(game::BModTab::Instance()->slot2Display->ActiveSelf());
    game::BSingleModUpgrade& gear = Row(ModType::Gear);
    Tap(gear.equipButton.Get());
    game.Step(0.5);
    ASSERT_TRUE(gear.ChooserOpen());
    Tap(gear.chooseSlot2.Get());
    game.Step(0.6);
    EXPECT_FALSE(gear.ChooserOpen());
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Crit));
    EXPECT_TRUE(PlayerManager::IsModInSlot2(ModType::Gear));
    EXPECT_EQ(SlotIcon(gear.slot2Icon).sprite, (*gear.data)[ModType::Gear].Equipped);
}

TEST_F(ModTabScene, TheUpgradeDialogChargesOnceAndTakesWildcardsForMissingChips) {
    PlayerManager::IncrementGear(300);
    PlayerManager::UnlockMod(ModType::Poison);
    PlayerManager::UpgradeMod(ModType::Poison);
    PlayerManager::UpgradeMod(ModType::Poison);
    PlayerManager::ChipInventory()[ChipType::Wildcard] = 2;
    OpenModTab();
    // Away from the tab and back, twice: one tap still opens one dialog.
    for (int i = 0; i < 2; ++i) {
        Tap(game.world->Find("Progress Tab")->GetComponent<engine::Button>());
        game.Step(0.6);
        Tap(game.world->Find("Mod Tab")->GetComponent<engine::Button>());
        game.Step(0.6);
    }
    game::BModUpgradeOverlay& dialog = *game::BModUpgradeOverlay::Instance();
    Tap(Row(ModType::Poison).purchaseUpgradeButton.Get());
    game.Step(0.5);
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.chipRequirementText[0]->text, "1");
    EXPECT_EQ(dialog.gearRequirementText[0]->text, "250");
    EXPECT_EQ(dialog.chipRequirementText[0]->color, engine::Color::White()) << "a wildcard covers the missing power chip";
    // A double tap on confirm pays once.
    Tap(dialog.confirm.Get());
    Tap(dialog.confirm.Get());
    game.Step(0.6);
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Poison), 3);
    EXPECT_EQ(PlayerManager::ChipInventory()[ChipType::Wildcard], 1);
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Row(ModType::Poison).levelText->text, "<color=#ffff00>+3");

    // Level 3 waits for power level 20, and the gold is short: the confirm stays off and says why.
    Tap(Row(ModType::Poison).purchaseUpgradeButton.Get());
    game.Step(0.5);
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.Refusal(), game::ModRefusal::LockedByLevel);
    EXPECT_TRUE(dialog.restriction->BannerShown());
    EXPECT_FALSE(dialog.confirm->interactable);
    EXPECT_EQ(dialog.refusalText->Term(), "ModUpgrade/NeedLevel");
    EXPECT_EQ(dialog.gearRequirementText[0]->color, game::BModUpgradeOverlay::ShortColor);
    Tap(dialog.confirm.Get());
    game.Step(0.3);
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Poison), 3);
    // The back key closes the dialog, not the workbench.
    engine::Input::PushKey(engine::Key::Escape, true);
    game.StepFrame();
    engine::Input::PushKey(engine::Key::Escape, false);
    game.Step(0.6);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Upgrade");
}

TEST_F(ModTabScene, WithTwoModsBoughtTheThirdWaitsForPowerLevelFive) {
    PlayerManager::SetPowerLevel(3);
    PlayerManager::IncrementGear(1000);
    PlayerManager::UnlockMod(ModType::Poison);
    PlayerManager::UnlockMod(ModType::Gear);
    OpenModTab();
    game::BSingleModUpgrade& crit = Row(ModType::Crit);
    game.Step(0.1);
    ASSERT_NE(crit.restriction.Get(), nullptr);
    EXPECT_TRUE(crit.restriction->BannerShown());
    EXPECT_FALSE(crit.purchaseUpgradeButton->interactable);
    Tap(crit.purchaseUpgradeButton.Get());
    game.Step(0.6);
    EXPECT_FALSE(PlayerManager::IsModUnlocked(ModType::Crit));
    EXPECT_EQ(PlayerManager::GoldCount(), 1000u);
    EXPECT_EQ(Row(ModType::Poison).restriction.Get(), nullptr) << "a bought mod's gate is gone for good";
}

}  // namespace
