#include "game/ui/BGiftOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/game/ui/OverlayScene.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/ShippedTexts.h"

namespace {

using game::BGiftOverlay;
using game::ChipType;
using game::PlayerManager;
using Item = game::GiftSpawner::GiftItem;

int Chips() {
    int total = 0;
    for (const auto& [kind, count] : PlayerManager::ChipInventory()) total += count;
    return total;
}

// Gift overlays from their template over fresh progress on a counted store.
class BGiftOverlayTest : public testing_support::OverlayScene {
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

    // Spawns the gift and waits for the chest to land.
    BGiftOverlay& Spawn(Item _item) {
        BGiftOverlay* gift = BGiftOverlay::SpawnGift(_item);
        EXPECT_NE(gift, nullptr);
        StepSeconds(BGiftOverlay::DropDelay + 0.1);
        return *gift;
    }
    void TapChest(BGiftOverlay& _gift) { TapOn(*_gift.openChestButton); }
    int Open() const { return static_cast<int>(world->FindObjectsOfType<BGiftOverlay>().size()); }

    testing_support::ShippedTexts texts;
    std::unique_ptr<testing_support::SaveCountingStore> store;
};

TEST_F(BGiftOverlayTest, TheRewardIsPaidAndSavedWhenItShowsNotAtTheTap) {
    struct Case {
        Item item;
        std::uint32_t gold;
    };
    const Case cases[] = {{Item::Coin50, 50}, {Item::Coin200, 200}, {Item::CoinWBFair, 25}, {Item::CoinWBAmazing, 1000}, {Item::Chip, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Fresh progress each time: gold stops at the cap, and the amazing scrap reaches it.
        PlayerManager::ReplaceInstance(PlayerManager());
        const std::uint32_t gold = PlayerManager::GoldCount();
        const int chips = Chips();
        BGiftOverlay& gift = Spawn(c.item);
        EXPECT_TRUE(BGiftOverlay::IsGiftOverlayOpen);
        const int saves = store->saves;
        TapChest(gift);
        StepSeconds(BGiftOverlay::RewardDelay - 0.1);
        EXPECT_FALSE(gift.HasGranted());
        EXPECT_EQ(PlayerManager::GoldCount(), gold);
        EXPECT_EQ(store->saves, saves);
        StepSeconds(0.2);
        EXPECT_TRUE(gift.HasGranted());
        EXPECT_EQ(PlayerManager::GoldCount(), gold + c.gold);
        EXPECT_EQ(Chips(), chips + (c.item == Item::Chip ? 1 : 0));
        EXPECT_EQ(store->saves, saves + 1);
        EXPECT_EQ(gift.goldRewardGroup->ActiveSelf(), c.item != Item::Chip);
        EXPECT_EQ(gift.itemRewardGroup->ActiveSelf(), c.item == Item::Chip);
        if (c.item != Item::Chip) {
            EXPECT_EQ(gift.goldAmountText->text, std::to_string(c.gold));
        } else {
            EXPECT_TRUE(gift.itemDisplayName->Term().starts_with("Chip/"));
            EXPECT_NE(gift.itemImage->sprite, nullptr);
        }
        world->Destroy(&gift.gameObject());
        StepFrames(1);
        EXPECT_FALSE(BGiftOverlay::IsGiftOverlayOpen);
        EXPECT_EQ(PlayerManager::GoldCount(), gold + c.gold) << "paid once, not again on the way out";
    }
}

TEST_F(BGiftOverlayTest, ContinuePressedTwiceClosesOnceAndPaysOnce) {
    game::BResultsOverlay::FreezeBackButton = true;
    BGiftOverlay& gift = Spawn(Item::Coin100);
    int closed = 0;
    gift.OnClose = [&closed] { ++closed; };
    TapChest(gift);
    StepSeconds(BGiftOverlay::RewardDelay + 0.5);
    ASSERT_TRUE(gift.continueButton->gameObject().ActiveSelf());
    gift.continueButton->onClick.Invoke();
    gift.continueButton->onClick.Invoke();
    StepSeconds(1.0);
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PlayerManager::GoldCount(), 100u);
    EXPECT_FALSE(game::BResultsOverlay::FreezeBackButton) << "the results screen's back key works again";
}

TEST_F(BGiftOverlayTest, AGiftLeftMidAnimationIsStillPaidExactlyOnce) {
    struct Case {
        const char* name;
        bool tapped;
        double waitAfterTap;
    };
    const Case cases[] = {{"before the chest was opened", false, 0.0},
                          {"while the chest opens", true, 0.3},
                          {"while the reward grows", true, BGiftOverlay::RewardDelay + 0.1}};
    std::uint32_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BGiftOverlay& gift = Spawn(Item::Coin200);
        if (c.tapped) TapChest(gift);
        StepSeconds(c.waitAfterTap);
        const int saves = store->saves;
        const bool paidAlready = gift.HasGranted();
        // The scene ends under the overlay.
        world->Destroy(&gift.gameObject());
        StepFrames(1);
        expected += 200;
        EXPECT_EQ(PlayerManager::GoldCount(), expected);
        EXPECT_EQ(store->saves - saves, paidAlready ? 0 : 1) << "a late payment is saved too";
    }
    // And when the whole world goes at once.
    Spawn(Item::Coin50);
    world.reset();
    EXPECT_EQ(PlayerManager::GoldCount(), expected + 50);
}

TEST_F(BGiftOverlayTest, TheChestTakesOneTapAndOnlyOnceItHasLanded) {
    BGiftOverlay* gift = BGiftOverlay::SpawnGift(Item::Coin50);
    ASSERT_NE(gift, nullptr);
    StepFrames(2);
    gift->OnGiftOpened();
    EXPECT_TRUE(gift->ChestClosed()) << "still dropping in";
    StepSeconds(BGiftOverlay::DropDelay);
    EXPECT_TRUE(gift->AnimatedIn());
    EXPECT_EQ(gift->chestSpineAnim->GetCurrent(0)->AnimationName(), BGiftOverlay::DropClip);
    TapChest(*gift);
    EXPECT_FALSE(gift->ChestClosed());
    EXPECT_EQ(gift->chestSpineAnim->GetCurrent(0)->AnimationName(), BGiftOverlay::ClickClip);
    StepSeconds(1.0);
    EXPECT_EQ(gift->chestSpineAnim->GetCurrent(0)->AnimationName(), BGiftOverlay::OpenIdleClip);
    EXPECT_TRUE(gift->continueButton->gameObject().ActiveSelf()) << "continue shows once the chest has opened";
}

TEST_F(BGiftOverlayTest, BackKeyWaitsForTheChestThenClosesTheOddsThenContinues) {
    BGiftOverlay& gift = Spawn(Item::Coin50);
    PressBack();
    StepSeconds(1.0);
    EXPECT_EQ(Open(), 1) << "the closed chest ignores the back key";
    TapChest(gift);
    StepSeconds(BGiftOverlay::RewardDelay + 0.5);
    gift.OpenGiftOdds();
    StepSeconds(0.5);
    ASSERT_TRUE(gift.OddsShown());
    gift.continueButton->onClick.Invoke();
    EXPECT_EQ(Open(), 1) << "continue waits while the odds are up";
    PressBack();
    StepSeconds(0.5);
    EXPECT_FALSE(gift.OddsShown());
    EXPECT_EQ(Open(), 1);
    PressBack();
    StepSeconds(1.0);
    EXPECT_EQ(Open(), 0);
}

TEST_F(BGiftOverlayTest, OddsPanelShowsEverySourcesOdds) {
    BGiftOverlay& gift = Spawn(Item::Coin50);
    std::vector<std::string> rows;
    for (const engine::UIText* row : gift.giftOddsContainer->GetComponentsInChildren<engine::UIText>(true)) rows.push_back(row->text);
    for (const char* line : {"Free gift: 50 gold 35%, 100 gold 45%, 200 gold 20%", "Advert bonus: 100 gold 50%, 200 gold 25%, a chip 25%",
                             "Gear station: 100 gold 50%, 200 gold 25%, a chip 25%",
                             "Chips: Power 36%, Defense 27%, Utility 27%, Wildcard 10%"})
        EXPECT_NE(std::ranges::find(rows, line), rows.end()) << line;
}

}  // namespace
