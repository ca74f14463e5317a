#include "game/world/BCloudDrifter.h"

#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/WorldFixture.h"

namespace {

class BCloudDrifter : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        world->CreateObject("Main Camera")->AddComponent<engine::Camera2D>();
        drifter = world->CreateObject("Clouds")->AddComponent<game::BCloudDrifter>();
    }

    engine::GameObject& Cloud(float _x, float _speed) {
        engine::GameObject* cloud = world->CreateObject("Cloud", &drifter->transform());
        cloud->transform().localPosition = {_x, 300.0f};
        cloud->AddComponent<engine::ShapeRenderer>()->AddRect({-100, -40, 200, 80}, engine::Color::White());
        game::DriftingCloudObject drifting;
        drifting.ObjectToDrift = cloud;
        drifting.Speed = _speed;
        drifter->objectsToDrift.push_back(drifting);
        return *cloud;
    }

    game::BCloudDrifter* drifter = nullptr;
};

TEST_F(BCloudDrifter, CloudsDriftRightAtTheirSpeed) {
    engine::GameObject& slow = Cloud(0.0f, 20.0f);
    engine::GameObject& fast = Cloud(-400.0f, 60.0f);
    StepFrames(1);
    StepSeconds(5.0);
    EXPECT_NEAR(slow.transform().localPosition.x, 100.0f, 2.0f);
    EXPECT_NEAR(fast.transform().localPosition.x, -100.0f, 4.0f);
    EXPECT_FLOAT_EQ(drifter->objectsToDrift[0].Width, 200.0f);
}

// 2048 wide on screen: a cloud leaves past 1024 + its half width and comes back from
// -(2048 / 160 = 12) × 100 - 100, beyond the left edge, at the same speed.
TEST_F(BCloudDrifter, ACloudThatLeavesOnTheRightComesBackFromTheLeftAtTheSameSpeed) {
    engine::GameObject& cloud = Cloud(1000.0f, 120.0f);
    StepFrames(1);
    float lowest = 1e9f;
    bool seenOnTheRight = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        StepFrames(1);
        const float x = cloud.transform().localPosition.x;
        if (x > 1124.0f - 3.0f) seenOnTheRight = true;
        lowest = std::min(lowest, x);
    }
    EXPECT_TRUE(seenOnTheRight);
    EXPECT_NEAR(lowest, -1300.0f, 3.0f);
    const float before = cloud.transform().localPosition.x;
    StepSeconds(1.0);
    EXPECT_NEAR(cloud.transform().localPosition.x - before, 120.0f, 3.0f);
}

}  // namespace
