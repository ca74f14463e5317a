/*
 * Steps a new camera frame by frame to show that its object is switched off in the first frame,
 * leaving no main camera, and is switched on again in the second for good.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "game/battle/BCameraFlickerForRender.h"
#include "tests/support/WorldFixture.h"

namespace {

using BCameraFlickerForRenderTest = testing_support::WorldFixture;

TEST_F(BCameraFlickerForRenderTest, TheCameraIsOffForItsFirstFrameAndOnFromTheNext) {
    engine::GameObject* object = world->CreateObject("Camera");
    object->AddComponent<engine::Camera2D>();
    object->AddComponent<game::BCameraFlickerForRender>();
    StepFrames(1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(engine::Camera2D::Main(), nullptr);
    StepFrames(1);
    EXPECT_TRUE(object->ActiveSelf());
    StepFrames(5);
    EXPECT_TRUE(object->ActiveSelf()) << "only once";
}

}  // namespace
