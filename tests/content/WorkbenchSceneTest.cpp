// The workbench as a player works it: tabs, the heroine carousel, purchases through the dialog,
// the level gates and the promotion, all through taps on the real "Upgrade" scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "game/core/DesignValuesCosts.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/workbench/BAbilityUpgrade.h"
#include "game/workbench/BAlienTab.h"
#include "game/workbench/BBaseRestrictionUI.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BProgressTab.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/WorkbenchSession.h"

namespace {

using game::Alien;
using game::BCharacterSelect;
using game::BUpgradeOverlay;
using game::PlayerManager;
using game::StatType;

// GoogleTest builds a new fixture for each test, but the player's gold, level and points sit
// behind the static PlayerManager. A test therefore starts with ReturningPlayer(gold, level), then
// OpenWorkbench(), and only then uses the helpers below.
class WorkbenchSceneTest : public ::testing::Test, public testing_support::WorkbenchSession {
protected:
    // Runs before the fixture's members and bases are destroyed, so the scene's objects go while
    // texts and the session are still there.
    void TearDown() override { world.reset(); }

    // Dereferences the overlay unchecked, so it needs an OpenWorkbench() that has succeeded.
    BUpgradeOverlay& Workbench() { return *BUpgradeOverlay::Instance(); }
    template <class T>
    std::vector<T*> All() {
        return Workbench().gameObject().GetComponentsInChildren<T>();
    }
    // Reads Cinderjack's record whichever heroine the carousel is showing.
    static int Bought(StatType _stat) { return PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Cinderjack)[_stat]; }
    // A missing label gives an empty string, so the text comparison fails with a message instead
    // of the test crashing.
    static std::string Shown(const engine::UIText* _label) { return _label ? _label->text : std::string(); }

    testing_support::ShippedTexts texts;
};

TEST_F(WorkbenchSceneTest, BuyingAStatLevelTakesItsPriceOnceLightsAChunkAndIsSaved) {
    ReturningPlayer(200, 1);
    ASSERT_TRUE(OpenWorkbench());
    EXPECT_EQ(Workbench().CurrentTab(), game::UpgradeTab::Progress);
    // A tap on the add button while the tabs still fade opens nothing.
    Tap(*Workbench().alienTab);
    Tap(*RowOf(StatType::Health)->addButton);
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BCharacterSelect::CurrentAlien, Alien::Cinderjack);

    // The same button that did nothing during the fade must work once Settle() is through, which
    // shows that the timing and not the row held the first tap back.
    Tap(*RowOf(StatType::Health)->addButton);
    ASSERT_NE(Dialog(), nullptr);
    // The dialog shows the table's price: 50 for her first point.
    EXPECT_EQ(Shown(Dialog()->buttonTexts.front().Get()), "50");
    // Tapped while it grows in, then twice in a row: one purchase.
    Tap(*Dialog()->confirm);
    EXPECT_EQ(PlayerManager::GoldCount(), 200u);
    ASSERT_TRUE(ConfirmDialog());
    // The dialog has to exist still right after the confirm, as this dereferences it. A second
    // purchase would show below as less than 200 - 50 = 150 gold, or as two points.
    Tap(*Dialog()->confirm);
    EXPECT_EQ(PlayerManager::GoldCount(), 150u);
    EXPECT_EQ(Bought(StatType::Health), 1);
    // Corabel's health is 3 at base: the fourth chunk is lit now.
    ASSERT_TRUE(Settle());
    const auto& chunks = RowOf(StatType::Health)->Chunks();
    // Guards the index below: chunks count from 0, so 3 base points and 1 bought light chunks[0]
    // to chunks[3].
    ASSERT_GE(chunks.size(), 4u);
    EXPECT_EQ(chunks[3]->color, engine::Color::White());
    // The save already has it.
    game::SaveLoadManager::Load();
    // The test never calls Save() itself, so the purchase must have stored both the gold and the
    // point.
    EXPECT_EQ(PlayerManager::GoldCount(), 150u);
    EXPECT_EQ(Bought(StatType::Health), 1);
}

TEST_F(WorkbenchSceneTest, AnUnaffordablePurchaseSaysNotEnoughGoldAndBuysNothing) {
    ReturningPlayer(40, 1);
    ASSERT_TRUE(OpenWorkbench());
    ASSERT_TRUE(OpenTab(Workbench().alienTab.Get()));
    Tap(*RowOf(StatType::Attack)->addButton);
    // AcceptsConfirm() comes true here although the confirm button stays disabled, so it tells
    // that the dialog is ready, not that the price can be paid. Without this wait the dead tap
    // below could be put down to the dialog still growing in.
    ASSERT_TRUE(StepUntil([] { return Dialog() && Dialog()->AcceptsConfirm(); }, 3.0));
    EXPECT_FALSE(Dialog()->confirm->IsInteractable());
    ASSERT_TRUE(Dialog()->refusalMessage);
    EXPECT_TRUE(Dialog()->refusalMessage->gameObject().ActiveInHierarchy());
    EXPECT_EQ(Shown(Dialog()->refusalMessage->gameObject().GetComponent<engine::UIText>()), "Not enough gold");
    Tap(*Dialog()->confirm);
    EXPECT_EQ(PlayerManager::GoldCount(), 40u);
    EXPECT_EQ(Bought(StatType::Attack), 0);
    Tap(*Dialog()->cancel);
    EXPECT_TRUE(StepUntil([] { return Dialog() == nullptr; }, 2.0));
}

TEST_F(WorkbenchSceneTest, LockedPurchasesShowTheLevelTheyNeedAndCannotBeBought) {
    // 1000 gold would pay for an ability at 300 or for the second heroine at 1000, the prices met
    // in the tests below, so only the level can be what refuses here.
    ReturningPlayer(1000, 1);
    ASSERT_TRUE(OpenWorkbench());
    ASSERT_TRUE(OpenTab(Workbench().alienTab.Get()));
    // A new player's abilities wait for level 2.
    for (const game::BAbilityRestrictionUI* gate : All<game::BAbilityRestrictionUI>()) {
        EXPECT_TRUE(gate->BannerShown());
        EXPECT_EQ(Shown(gate->label.Get()), "Level 2");
        EXPECT_FALSE(gate->buttons.front()->IsInteractable());
    }
    Tap(*All<game::BAbilityUpgrade>().front());
    EXPECT_EQ(Dialog(), nullptr);
    // The next heroine in the carousel is still locked and waits for level 4.
    Tap(*BCharacterSelect::Instance()->navButtons[1]);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BCharacterSelect::CurrentAlien, Alien::Zipstreak);
    // Browsing the carousel moves CurrentAlien only; the heroine the player plays with stays the
    // same.
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Cinderjack);
    const auto heroineGates = All<game::BAlienRestrictionUI>();
    // Stops the test before front() is used on an empty list, and makes sure the label read next
    // belongs to the one heroine on offer.
    ASSERT_EQ(heroineGates.size(), 1u);
    EXPECT_EQ(Shown(heroineGates.front()->label.Get()), "Level 4");
    Tap(*All<game::BAlienTab>().front()->purchaseButton);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(PlayerManager::GoldCount(), 1000u);
}

TEST_F(WorkbenchSceneTest, TheSecondHeroineForExactly1000GoldJoinsBecomesActiveAndShowsHerStats) {
    // Both values sit exactly on the limit: the gold equals the price, and 4 is the level the gate
    // asks for in the test above. A check that wanted more than the price would fail here.
    ReturningPlayer(1000, 4);
    ASSERT_TRUE(OpenWorkbench());
    ASSERT_TRUE(OpenTab(Workbench().alienTab.Get()));
    Tap(*BCharacterSelect::Instance()->navButtons[1]);
    ASSERT_TRUE(Settle());
    // The reference is kept across the purchase: the same tab object has to turn from offering
    // Zipstreak to offering None.
    game::BAlienTab& tab = *All<game::BAlienTab>().front();
    EXPECT_EQ(tab.Offered(), Alien::Zipstreak);
    Tap(*tab.purchaseButton);
    ASSERT_TRUE(ConfirmDialog());
    EXPECT_EQ(PlayerManager::GoldCount(), 0u);
    EXPECT_TRUE(PlayerManager::IsGirlUnlocked(Alien::Zipstreak));
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Zipstreak);
    ASSERT_TRUE(Settle());
    // Gives the two groups a little longer, as their alphas are compared with the end values 1 and
    // 0.
    Step(0.3);
    EXPECT_EQ(BCharacterSelect::CurrentAlien, Alien::Zipstreak);
    EXPECT_EQ(tab.Offered(), Alien::None);
    EXPECT_FLOAT_EQ(tab.statGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(tab.purchaseGroup->alpha, 0.0f);
}

TEST_F(WorkbenchSceneTest, AnAbilityIsBoughtOnceAndAfterwardsItsDialogOnlyDescribesIt) {
    ReturningPlayer(700, 3);
    ASSERT_TRUE(OpenWorkbench());
    ASSERT_TRUE(OpenTab(Workbench().alienTab.Get()));
    // Picked by its ability value and not by its place in the list, so reordering the buttons in
    // the scene does not matter.
    game::BAbilityUpgrade* counter = nullptr;
    for (game::BAbilityUpgrade* ability : All<game::BAbilityUpgrade>())
        if (ability->ability == game::AbiltyType::Counter) counter = ability;
    ASSERT_NE(counter, nullptr);
    Tap(*counter);
    EXPECT_EQ(Shown(Dialog()->buttonTexts.front().Get()), "300");
    ASSERT_TRUE(ConfirmDialog());
    // 700 - 300 leaves 400, enough to pay the price again. The hidden confirm button further down
    // therefore cannot be explained by a lack of gold.
    EXPECT_EQ(PlayerManager::GoldCount(), 400u);
    EXPECT_TRUE(PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Cinderjack).X3Unlocked());
    ASSERT_TRUE(Settle());
    Tap(*counter);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->confirm->gameObject().ActiveInHierarchy());
    EXPECT_EQ(PlayerManager::GoldCount(), 400u);
}

TEST_F(WorkbenchSceneTest, TheCarouselWrapsRoundAndLeavingTheTabShowsNoHeroine) {
    ReturningPlayer(0, 1);
    ASSERT_TRUE(OpenWorkbench());
    ASSERT_TRUE(OpenTab(Workbench().alienTab.Get()));
    EXPECT_EQ(BCharacterSelect::Instance()->ZelIndex(), 0);
    // navButtons[0] steps back and navButtons[1] steps forward. With three heroines, back from 0
    // lands on 2, and forward from 2 lands on 0 again.
    Tap(*BCharacterSelect::Instance()->navButtons[0]);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BCharacterSelect::Instance()->ZelIndex(), 2);
    EXPECT_EQ(BCharacterSelect::CurrentAlien, Alien::Voltcrag);
    // A locked heroine is a black silhouette.
    EXPECT_EQ(BCharacterSelect::Instance()->zelImages[2]->gameObject().GetComponent<engine::UIImage>()->color,
              engine::Color::Black());
    Tap(*BCharacterSelect::Instance()->navButtons[1]);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BCharacterSelect::Instance()->ZelIndex(), 0);
    ASSERT_TRUE(OpenTab(Workbench().progressTab.Get()));
    EXPECT_EQ(BCharacterSelect::CurrentAlien, Alien::None);
    EXPECT_FALSE(BCharacterSelect::CurrentAcquiredStat);
}

TEST_F(WorkbenchSceneTest, PromotingAtLevelTenRaisesTheCapAndStartsGoldAndUpgradesAfresh) {
    ReturningPlayer(600, 10);
    // Gives the promotion something to wipe; without this point the later check for 0 attack
    // points would hold even if nothing were reset.
    PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Cinderjack).IncrementStat(StatType::Attack);
    ASSERT_TRUE(OpenWorkbench());
    game::BProgressTab& tab = *All<game::BProgressTab>().front();
    ASSERT_TRUE(tab.promoteButton->gameObject().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(tab.powerLevelSlider->Value(), 1.0f);
    // Finds a button by its object name under the confirm dialog and dereferences the result
    // unchecked, so "Cancel" and "Promote" must match the names in the scene.
    const auto dialogButton = [&tab](const char* _name) {
        return tab.confirm->transform().FindInDescendants(_name)->gameObject().GetComponent<engine::Button>();
    };
    // Cancelling changes nothing.
    Tap(*tab.promoteButton);
    ASSERT_TRUE(StepUntil([&] { return tab.DialogOpen(); }, 1.0));
    Step(0.5);
    Tap(*dialogButton("Cancel"));
    ASSERT_TRUE(StepUntil([&] { return !tab.DialogOpen(); }, 2.0));
    EXPECT_EQ(PlayerManager::PowerLevel(), 10);
    EXPECT_EQ(PlayerManager::GoldCount(), 600u);

    Tap(*tab.promoteButton);
    Step(0.5);
    Tap(*dialogButton("Promote"));
    // Read straight after the tap, while the promotion may still be playing: level, gold and
    // points change at once, and the display only catches up later.
    EXPECT_EQ(PlayerManager::PowerLevel(), 11);
    EXPECT_EQ(PlayerManager::PromotionLevel(), 1);
    EXPECT_EQ(PlayerManager::GoldCount(), 0u);
    EXPECT_EQ(Bought(StatType::Attack), 0);
    ASSERT_TRUE(StepUntil([&] { return !tab.Promoting(); }, 8.0));
    Step(1.0);
    EXPECT_FALSE(tab.promoteButton->gameObject().ActiveInHierarchy());
    // The slider was full at level 10 and is empty at level 11, so it shows the progress since the
    // last promotion, not the total level.
    EXPECT_FLOAT_EQ(tab.powerLevelSlider->Value(), 0.0f);
    game::SaveLoadManager::Load();
    EXPECT_EQ(PlayerManager::PowerLevel(), 11);
}

}  // namespace

namespace {

TEST_F(WorkbenchSceneTest, TheBackKeyClosesAnOpenDialogFirstAndThenLeavesForTheTitle) {
    ReturningPlayer(200, 1);
    ASSERT_TRUE(OpenWorkbench());
    ASSERT_TRUE(OpenTab(Workbench().alienTab.Get()));
    Tap(*RowOf(StatType::Stamina)->addButton);
    ASSERT_TRUE(StepUntil([] { return Dialog() && Dialog()->AcceptsConfirm(); }, 3.0));
    // Press and release get a frame each, so that the second call counts as a new key press and
    // not as the first one still held.
    const auto back = [this] {
        engine::Input::PushKey(engine::Key::Escape, true);
        StepFrame();
        engine::Input::PushKey(engine::Key::Escape, false);
        StepFrame();
    };
    back();
    EXPECT_TRUE(StepUntil([] { return Dialog() == nullptr; }, 2.0));
    // The first press may only close the dialog: still the same scene, and no gold spent.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Upgrade");
    EXPECT_EQ(PlayerManager::GoldCount(), 200u);
    back();
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Title"; }, 5.0));
}

}  // namespace
