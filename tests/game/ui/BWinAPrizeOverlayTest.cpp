#include "game/ui/BWinAPrizeOverlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BConfirmPrizeMachineOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/game/ui/OverlayScene.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/ShippedTexts.h"

namespace {

using game::BConfirmPrizeMachineOverlay;
using game::BWinAPrizeOverlay;
using game::PlayerManager;

// A prize machine from its template over fresh progress holding some gold.
class BWinAPrizeOverlayTest : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        store = std::make_unique<testing_support::SaveCountingStore>();
    }
    void TearDown() override {
        world.reset();
        store.reset();
        OverlayScene::TearDown();
    }

    BWinAPrizeOverlay& Open(std::uint32_t _gold) {
        PlayerManager::IncrementGear(_gold);
        BWinAPrizeOverlay* machine = BWinAPrizeOverlay::SpawnWinAPrize();
        EXPECT_NE(machine, nullptr);
        StepFrames(2);
        return *machine;
    }
    BConfirmPrizeMachineOverlay* Question() const { return world->FindObjectOfType<BConfirmPrizeMachineOverlay>(); }
    game::BGiftOverlay* Gift() const { return world->FindObjectOfType<game::BGiftOverlay>(); }

    testing_support::ShippedTexts texts;
    std::unique_ptr<testing_support::SaveCountingStore> store;
};

TEST_F(BWinAPrizeOverlayTest, WithoutTwoHundredGoldItSaysSoTakesNothingAndStillLeaves) {
    BWinAPrizeOverlay& machine = Open(199);
    EXPECT_EQ(machine.priceTexts.front()->text, "200");
    machine.PurchaseButton();
    StepFrames(2);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(PlayerManager::GoldCount(), 199u);
    ASSERT_TRUE(machine.refusalText->gameObject().ActiveSelf());
    EXPECT_EQ(machine.refusalText->gameObject().GetComponent<engine::UIText>()->text, "You need 200 gold to play.");
    StepSeconds(BWinAPrizeOverlay::RefusalTime + 0.1);
    EXPECT_FALSE(machine.refusalText->gameObject().ActiveSelf());
    // Still usable: the back key closes it.
    PressBack();
    StepSeconds(1.5);
    EXPECT_FALSE(BWinAPrizeOverlay::IsOpen());
}

TEST_F(BWinAPrizeOverlayTest, APurchaseTakesExactlyTwoHundredAndYieldsAChip) {
    BWinAPrizeOverlay& machine = Open(450);
    // A cancelled question takes nothing and lets the machine be used again.
    machine.PurchaseButton();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->costText->text, "200     ?");
    StepSeconds(0.5);
    PressBack();
    StepSeconds(0.6);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(PlayerManager::GoldCount(), 450u);
    EXPECT_TRUE(BWinAPrizeOverlay::IsOpen()) << "the back key answered the question only";

    machine.PurchaseButton();
    ASSERT_NE(Question(), nullptr);
    StepSeconds(0.5);
    Question()->confirm->onClick.Invoke();
    if (BConfirmPrizeMachineOverlay* again = Question()) again->confirm->onClick.Invoke();
    EXPECT_EQ(PlayerManager::GoldCount(), 250u);
    StepSeconds(2.0);
    game::BGiftOverlay* gift = Gift();
    ASSERT_NE(gift, nullptr) << "the machine hands its prize over";
    EXPECT_EQ(gift->ItemToYield(), game::GiftSpawner::GiftItem::Chip);
    gift->OnGiftOpened();
    StepSeconds(game::BGiftOverlay::RewardDelay + 0.5);
    gift->OnContinue();
    StepSeconds(2.0);
    EXPECT_EQ(Gift(), nullptr);
    EXPECT_FALSE(BWinAPrizeOverlay::IsOpen()) << "the prize opened, the machine goes";
    EXPECT_EQ(PlayerManager::GoldCount(), 250u);
    int chips = 0;
    for (const auto& [kind, count] : PlayerManager::ChipInventory()) chips += count;
    EXPECT_EQ(chips, 1);
}

}  // namespace
