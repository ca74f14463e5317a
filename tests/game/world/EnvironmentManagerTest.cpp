#include "game/world/EnvironmentManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

using game::EnvironmentManager;
using Type = EnvironmentManager::EnvironmentType;

class EnvironmentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(5);
        EnvironmentManager::ResetForNewApp();
    }
    void TearDown() override { EnvironmentManager::ResetForNewApp(); }
};

TEST_F(EnvironmentManagerTest, SwitchesFromTheThresholdOn) {
    const int threshold = EnvironmentManager::RoomsTillSwitch();
    EXPECT_GE(threshold, 15);
    EXPECT_LE(threshold, 20);
    struct Case {
        int progress;
        Type expected;
    };
    for (const Case& c : {Case{0, Type::Interior}, Case{threshold - 1, Type::Interior}, Case{threshold, Type::Exterior},
                          Case{threshold + 7, Type::Exterior}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(EnvironmentManager::GetEnvironmentBasedOnProgress(static_cast<std::uint32_t>(c.progress)), c.expected);
    }
}

TEST_F(EnvironmentManagerTest, SetPicksTheIslandRunsTheResetAndDrawsANewThreshold) {
    const int threshold = EnvironmentManager::RoomsTillSwitch();
    int resets = 0;
    EnvironmentManager::SetEnvironmentBasedOnProgress(static_cast<std::uint32_t>(threshold - 1), [&] { ++resets; });
    EXPECT_EQ(EnvironmentManager::CurrentEnvironment, Type::Interior);
    EnvironmentManager::SetEnvironmentBasedOnProgress(static_cast<std::uint32_t>(EnvironmentManager::RoomsTillSwitch()),
                                                     [&] { ++resets; });
    EXPECT_EQ(EnvironmentManager::CurrentEnvironment, Type::Exterior);
    EXPECT_EQ(resets, 2);
    // Over many draws the threshold covers its whole inclusive range.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        EnvironmentManager::Reset();
        seen.insert(EnvironmentManager::RoomsTillSwitch());
    }
    EXPECT_EQ(seen, (std::set<int>{15, 16, 17, 18, 19, 20}));
}

}  // namespace
