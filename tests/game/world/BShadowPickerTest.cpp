/*
 * Checks that a shadow's shape gets one tint outdoors and another indoors, and that the component
 * which sets it then removes itself.
 */
#include "game/world/BShadowPicker.h"

#include <gtest/gtest.h>

#include "engine/render/ShapeRenderer.h"
#include "game/world/EnvironmentManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using Environment = game::EnvironmentManager::EnvironmentType;

class BShadowPicker : public testing_support::WorldFixture {
protected:
    // The current environment is static and outlives the world, so it is reset for the tests that
    // follow.
    void TearDown() override { game::EnvironmentManager::ResetForNewApp(); }
};

TEST_F(BShadowPicker, TintsTheShadowForTheEnvironmentAndLeaves) {
    struct Case {
        Environment environment;
        engine::Color tint;
    };
    for (const Case c : {Case{Environment::Exterior, {0.212f, 0.067f, 0.133f, 0.75f}}, Case{Environment::Interior, {0.11f, 0.251f, 0.329f, 0.25f}}}) {
        SCOPED_TRACE(game::EnvironmentManager::Name(c.environment));
        // Set before the component is added, because the tint has to be chosen within the two
        // frames stepped below.
        game::EnvironmentManager::CurrentEnvironment = c.environment;
        engine::GameObject* shadow = world->CreateObject("Shadow");
        auto* shape = shadow->AddComponent<engine::ShapeRenderer>();
        shadow->AddComponent<game::BShadowPicker>();
        StepFrames(2);
        EXPECT_EQ(shape->color, c.tint);
        EXPECT_EQ(shadow->GetComponent<game::BShadowPicker>(), nullptr);
    }
}

}  // namespace
