#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BWorkbenchUI.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ShippedTexts.h"

namespace {

using game::BWorkbenchUI;
using game::ChipType;
using game::PlayerManager;

int ChipsOwned() {
    int total = 0;
    for (const ChipType kind : {ChipType::Power, ChipType::Defense, ChipType::Utility, ChipType::Wildcard})
        total += PlayerManager::ChipInventory()[kind];
    return total;
}

// The chip bench opened from the workbench with a tap, as a player reaches it.
class ChipBenchScene : public ::testing::Test {
protected:
    BWorkbenchUI& OpenBench() {
        game::SaveLoadManager::Save();
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Upgrade"));
        game.Step(1.0);
        Tap(game.world->Find("Chip Bench Button")->GetComponent<engine::Button>());
        // Through black and back.
        game.Step(1.0);
        BWorkbenchUI& bench = *BWorkbenchUI::Instance();
        EXPECT_TRUE(bench.gameObject().ActiveSelf());
        return bench;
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
    // Puts a chip of _kind on slot _slot through the ring.
    void Place(BWorkbenchUI& _bench, std::size_t _slot, const engine::Ref<engine::Button>& _choice) {
        Tap(_bench.chipSelectedButton[_slot].Get());
        game.Step(0.7);
        Tap(_choice.Get());
        game.Step(0.7);
    }
    // Opens the chest and continues, as the player does.
    void TakeGift() {
        game.Step(0.7);
        auto* gift = game.world->FindObjectOfType<game::BGiftOverlay>();
        ASSERT_NE(gift, nullptr);
        gift->OnGiftOpened();
        game.Step(2.0);
        Tap(gift->continueButton.Get());
        game.Step(1.0);
        EXPECT_FALSE(game::BGiftOverlay::IsGiftOverlayOpen);
    }

    testing_support::ShippedTexts texts;
    testing_support::HeadlessGame game;
};

TEST_F(ChipBenchScene, ABoughtChipIsPaidAndStoredInOneSaveBeforeTheChestShowsIt) {
    PlayerManager::IncrementGear(250);
    BWorkbenchUI& bench = OpenBench();
    Tap(bench.buyButton.Get());
    game.Step(0.6);
    Tap(game::BUpgradeConfirm::Instance()->confirm.Get());
    game.StepFrame();
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    EXPECT_EQ(ChipsOwned(), 1);
    EXPECT_TRUE(game::BGiftOverlay::IsGiftOverlayOpen);
    // Already in the stored record while the chest is still closed.
    game::SaveLoadManager::Load();
    EXPECT_EQ(ChipsOwned(), 1);
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    TakeGift();
    EXPECT_EQ(ChipsOwned(), 1) << "the chest shows the chip, it does not give a second";
    EXPECT_FALSE(bench.buyButton->interactable) << "50 gold buys no chip";
    Tap(bench.buyButton.Get());
    game.Step(0.6);
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
}

TEST_F(ChipBenchScene, ThreeAlikeChipsScrapForMoreWhileTheHumRises) {
    PlayerManager::ChipInventory()[ChipType::Utility] = 3;
    PlayerManager::ChipInventory()[ChipType::Defense] = 1;
    BWorkbenchUI& bench = OpenBench();
    EXPECT_FALSE(bench.scrapButton->interactable) << "nothing on the pad";
    Place(bench, 0, bench.ringUtility);
    ASSERT_NE(bench.Hum(), nullptr);
    EXPECT_FLOAT_EQ(bench.Hum()->pitch, 0.8f) << "one chip: fair";
    EXPECT_EQ(bench.ratings[0]->Term(), "Bench/Fair");
    Place(bench, 1, bench.ringUtility);
    EXPECT_FLOAT_EQ(bench.Hum()->pitch, 1.2f) << "two alike: great";
    Place(bench, 2, bench.ringUtility);
    EXPECT_FLOAT_EQ(bench.Hum()->pitch, 1.4f) << "three alike: excellent";
    EXPECT_EQ(bench.ratings[0]->Term(), "Bench/Excellent");
    // Every utility chip is on the pad: the ring offers none for another slot.
    EXPECT_FALSE(bench.RingOffers(ChipType::Utility));
    EXPECT_TRUE(bench.RingOffers(ChipType::Defense));

    Tap(bench.scrapButton.Get());
    game.StepFrame();
    EXPECT_EQ(PlayerManager::ChipInventory()[ChipType::Utility], 0);
    EXPECT_EQ(PlayerManager::GoldCount(), 250u);
    EXPECT_EQ(bench.Hum(), nullptr) << "the pad is empty again";
    game::SaveLoadManager::Load();
    EXPECT_EQ(PlayerManager::GoldCount(), 250u) << "paid in the same save that took the chips";
    EXPECT_EQ(PlayerManager::ChipInventory()[ChipType::Utility], 0);
    TakeGift();
    EXPECT_EQ(PlayerManager::GoldCount(), 250u) << "the chest shows the gold, it does not pay twice";
    // A second tap on the empty pad scraps nothing.
    Tap(bench.scrapButton.Get());
    EXPECT_EQ(PlayerManager::GoldCount(), 250u);
}

TEST_F(ChipBenchScene, TakingTheLastChipOffThePadSilencesTheHumAndTheRingKeepsToWhatIsOwned) {
    PlayerManager::ChipInventory()[ChipType::Defense] = 1;
    BWorkbenchUI& bench = OpenBench();
    Place(bench, 0, bench.ringDefense);
    EXPECT_EQ(bench.ChipInSlot(0), ChipType::Defense);
    // The only defense chip is placed: slot 1's ring does not offer it, and choosing it anyway does nothing.
    Tap(bench.chipSelectedButton[1].Get());
    game.Step(0.7);
    EXPECT_TRUE(bench.RingOpen());
    EXPECT_FALSE(bench.ringDefense->interactable);
    bench.ChooseChip(ChipType::Defense);
    EXPECT_EQ(bench.ChipInSlot(1), ChipType::None);
    Tap(bench.dismissRingButton.Get());
    game.Step(0.7);
    EXPECT_FALSE(bench.RingOpen());
    // Off the pad again: quiet, and the pad back in its place.
    Tap(bench.chipSelectedButton[0].Get());
    game.Step(0.2);
    EXPECT_EQ(bench.Hum(), nullptr);
    EXPECT_EQ(bench.landing->transform().localPosition, (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(bench.ratings[0]->Term(), bench.defaultEfficiency);
    EXPECT_EQ(PlayerManager::ChipInventory()[ChipType::Defense], 1) << "nothing scrapped";
    // Put back at once, while the slot is still fading out: the chip stays on show.
    Place(bench, 0, bench.ringDefense);
    bench.TapSlot(0);
    bench.TapSlot(0);
    bench.ChooseChip(ChipType::Defense);
    game.Step(0.5);
    EXPECT_EQ(bench.ChipInSlot(0), ChipType::Defense);
    EXPECT_NE(bench.slotImages[0]->sprite, nullptr);
}

}  // namespace
