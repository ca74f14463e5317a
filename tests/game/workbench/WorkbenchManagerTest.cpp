#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/workbench/WorkbenchManager.h"
#include "tests/support/SaveCountingStore.h"

namespace {

using game::ChipType;
using game::PlayerManager;
using game::ScrapEfficiency;
using game::WorkbenchManager;

constexpr ChipType P = ChipType::Power, D = ChipType::Defense, U = ChipType::Utility, W = ChipType::Wildcard;

class WorkbenchManagerTest : public ::testing::Test {
protected:
    testing_support::SaveCountingStore store;
};

TEST_F(WorkbenchManagerTest, AChipCosts200Gold) {
    PlayerManager::IncrementGear(199);
    EXPECT_FALSE(WorkbenchManager::CanBuyChip());
    PlayerManager::IncrementGear(1);
    EXPECT_TRUE(WorkbenchManager::CanBuyChip());
}

TEST_F(WorkbenchManagerTest, BoughtChipsFollowTheOdds) {
    engine::Random::Seed(29);
    constexpr int Draws = 20000;
    std::map<ChipType, int> seen;
    for (int i = 0; i < Draws; ++i) ++seen[WorkbenchManager::GetRandomChip()];
    const std::map<ChipType, double> odds{{P, 0.36}, {D, 0.27}, {U, 0.27}, {W, 0.1}};
    EXPECT_EQ(seen.size(), odds.size());
    for (const auto& [kind, share] : odds) EXPECT_NEAR(seen[kind] / double(Draws), share, 0.015) << static_cast<int>(kind);
}

TEST_F(WorkbenchManagerTest, TheMoreAlikeTheScrappedChipsTheMoreGoldTheScrapPays) {
    const struct {
        std::vector<ChipType> chips;
        ScrapEfficiency efficiency;
        std::uint32_t gold;
    } table[] = {
        {{P}, ScrapEfficiency::Fair, 25},         {{W}, ScrapEfficiency::Fair, 25},
        {{P, P}, ScrapEfficiency::Great, 125},    {{P, D}, ScrapEfficiency::Good, 75},
        {{W, W}, ScrapEfficiency::Great, 125},    {{W, W, W}, ScrapEfficiency::Amazing, 1000},
        {{U, U, U}, ScrapEfficiency::Excellent, 250}, {{P, D, U}, ScrapEfficiency::Great, 125},
        {{W, W, P}, ScrapEfficiency::Great, 125},
    };
    for (const auto& row : table) {
        const ScrapEfficiency efficiency = WorkbenchManager::GetEfficiency(row.chips);
        EXPECT_EQ(efficiency, row.efficiency) << row.chips.size();
        // What the gift overlay pays for the scrap of that efficiency.
        EXPECT_EQ(game::BGiftOverlay::GoldOf(game::GiftSpawner::GetItemForWorkbenchScrap(efficiency)), row.gold);
    }
}

TEST_F(WorkbenchManagerTest, ScrappingTakesOneChipPerSlotAndNeverMoreThanOwned) {
    PlayerManager::ChipInventory()[P] = 2;
    PlayerManager::ChipInventory()[D] = 1;
    const std::vector<ChipType> twoPowerOneDefense{P, P, D};
    EXPECT_EQ(WorkbenchManager::ScrapChips(twoPowerOneDefense), ScrapEfficiency::Great);
    EXPECT_EQ(PlayerManager::ChipInventory()[P], 0);
    EXPECT_EQ(PlayerManager::ChipInventory()[D], 0);

    PlayerManager::ChipInventory()[D] = 1;
    const std::vector<std::vector<ChipType>> refused{{}, {D, D}, {ChipType::None}, {D, D, D, D}, {U}};
    for (const auto& chips : refused) {
        EXPECT_FALSE(WorkbenchManager::ScrapChips(chips).has_value()) << chips.size();
        EXPECT_EQ(PlayerManager::ChipInventory()[D], 1) << "a refused scrap takes nothing";
        EXPECT_EQ(PlayerManager::ChipInventory()[U], 0);
    }
}

}  // namespace
