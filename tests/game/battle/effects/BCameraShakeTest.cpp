/*
 * Shakes a camera and measures how long it moves, how far it strays and whether it comes to rest
 * where it began. Measure steps the world while a tween is running on the camera and records the
 * largest offset on each axis. Sizes are in screen pixels taken from the shorter side, so the
 * screen size has to be set before a shake component is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/BCameraShake.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Vec2;
using game::BCameraShake;

class BCameraShakeTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(2048, 1152);
        camera = world->CreateObject("Camera");
        camera->transform().localPosition = Home;
        camera->AddComponent<engine::Camera2D>();
        shake = camera->AddComponent<BCameraShake>();
        StepFrames(1);
    }
    // The screen size is global, so a test that changes it must not leave it to the next one.
    void TearDown() override { engine::Screen::SetSize(2048, 1152); }

    // Steps until the shake is over; how long it ran and how far it strayed on each axis.
    struct Run {
        double seconds = 0.0;
        Vec2 reach;
    };
    Run Measure() {
        Run run;
        engine::TweenSystem& tweens = world->System<engine::TweenSystem>();
        // Stops after 600 frames, ten seconds, so a shake that never ends fails on its duration
        // instead of hanging.
        for (int frame = 0; frame < 600 && tweens.IsTweening(camera); ++frame) {
            StepFrames(1);
            const Vec2 offset = camera->transform().localPosition - Home;
            run.reach = {std::max(run.reach.x, std::fabs(offset.x)), std::max(run.reach.y, std::fabs(offset.y))};
            run.seconds += Frame;
        }
        return run;
    }

    static constexpr Vec2 Home{500.0f, 40.0f};
    engine::GameObject* camera = nullptr;
    BCameraShake* shake = nullptr;
};

TEST_F(BCameraShakeTest, MagnitudesComeFromTheShorterSideOfTheScreen) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{2048, 1152}, Case{720, 1280}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        BCameraShake* made = world->CreateObject("Other")->AddComponent<BCameraShake>();
        // For 2048 × 1152 the shorter side is 1152, so the small shake is 17.28 pixels. For 720 ×
        // 1280 it is 720 and the shake is 10.8.
        const float m = static_cast<float>(std::min(c.width, c.height));
        EXPECT_FLOAT_EQ(made->smallMag, 0.015f * m);
        EXPECT_FLOAT_EQ(made->mediumMag, 0.03f * m);
        EXPECT_FLOAT_EQ(made->bigMag, 0.06f * m);
        EXPECT_EQ(BCameraShake::Instance(), made);
    }
    EXPECT_FLOAT_EQ(shake->smallTime, 0.12f);
    EXPECT_FLOAT_EQ(shake->mediumTime, 0.23f);
    EXPECT_FLOAT_EQ(shake->bigTime, 0.5f);
}

TEST_F(BCameraShakeTest, GameShakeGrowsFromSmallToMediumWithTheDamageAndPutsTheCameraBack) {
    struct Case {
        float damage;
        float t;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{50.0f, 0.5f}, Case{100.0f, 1.0f}, Case{400.0f, 1.0f}}) {
        SCOPED_TRACE(c.damage);
        // Damage 50 lies half way: 17.28 + 17.28 × 0.5 = 25.92 pixels for 0.175 s. From 100
        // upwards the shake stays at medium.
        const float amount = shake->smallMag + (shake->mediumMag - shake->smallMag) * c.t;
        const double time = 0.12 + (0.23 - 0.12) * c.t;
        shake->GameShake(c.damage);
        const Run run = Measure();
        EXPECT_NEAR(run.seconds, time, 1.5 * Frame);
        // At the design resolution one pixel is one world unit.
        EXPECT_LE(run.reach.x, amount + 1e-3f);
        EXPECT_LE(run.reach.y, amount + 1e-3f);
        EXPECT_GT(std::max(run.reach.x, run.reach.y), 0.3f * amount);
        EXPECT_EQ(camera->transform().localPosition, Home);
    }
}

TEST_F(BCameraShakeTest, ANewShakeEndsTheRunningOneAndBothEndAtRest) {
    shake->BigShake();
    // Five frames are about 0.08 s of a 0.5 s shake, so the camera is still displaced when the
    // next one starts.
    StepFrames(5);
    ASSERT_NE(camera->transform().localPosition, Home);
    shake->SmallShake();
    EXPECT_EQ(shake->positionBeforeShake, Home) << "remembered where it rests, not where the big shake had it";
    const Run run = Measure();
    EXPECT_NEAR(run.seconds, shake->smallTime, 1.5 * Frame);
    EXPECT_EQ(camera->transform().localPosition, Home);
}

TEST_F(BCameraShakeTest, AZoomedCameraShakesFewerUnitsForTheSamePixels) {
    camera->GetComponent<engine::Camera2D>()->zoom = 2.0f;
    shake->CustomShake({40.0f, 0.0f}, 0.3f);
    const Run run = Measure();
    // At zoom 2 a world unit covers two pixels, so 40 pixels are at most 20 units. The lower bound
    // of 6 makes sure it moved at all.
    EXPECT_LE(run.reach.x, 20.0f + 1e-3f);
    EXPECT_GT(run.reach.x, 6.0f);
    EXPECT_FLOAT_EQ(run.reach.y, 0.0f);
}

}  // namespace
