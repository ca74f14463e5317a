#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/core/ObjectiveManager.h"

namespace {

TEST(ObjectiveManager, FreshGiftThresholdIsAWholeNumberFrom160To200) {
    engine::Random::Seed(5);
    std::set<unsigned> seen;
    for (int i = 0; i < 4000; ++i) {
        const game::ObjectiveManager objectives;
        EXPECT_EQ(objectives.GetNextNarrativeObjectivePercent(), 120u);
        seen.insert(objectives.GetNextGiftObjectivePercent());
    }
    EXPECT_EQ(*seen.begin(), 160u);
    EXPECT_GE(*seen.rbegin(), 199u);
    EXPECT_LE(*seen.rbegin(), 200u);
    EXPECT_GE(seen.size(), 40u);
}

}  // namespace
