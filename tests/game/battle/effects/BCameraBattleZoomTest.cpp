/*
 * Announces battle states by hand and checks how the camera's zoom answers. PreBattle eases it to
 * 1.1 times its base in 0.4 s, and PostBattle holds it for 0.8 s and then eases it back over one
 * second. A new PreBattle cancels a pending return, and a destroyed component no longer reacts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/tween/Ease.h"
#include "game/battle/BCameraBattleZoom.h"
#include "game/core/BattleManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::GameState;

class BCameraBattleZoomTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::GameObject* object = world->CreateObject("Camera");
        camera = object->AddComponent<engine::Camera2D>();
        camera->zoom = Base;
        // Added after the zoom is set, because the component takes its base from the camera.
        zoom = object->AddComponent<game::BCameraBattleZoom>();
        StepFrames(1);
    }
    static void Switch(GameState _state) { game::BattleManager::HandleStateSwitch.Invoke(_state); }

    static constexpr float Base = 0.8f;
    engine::Camera2D* camera = nullptr;
    game::BCameraBattleZoom* zoom = nullptr;
};

TEST_F(BCameraBattleZoomTest, LeansInForTheBattleAndBackAfterIt) {
    EXPECT_FLOAT_EQ(zoom->baseZoomFactor, Base);
    Switch(GameState::PreBattle);
    StepSeconds(0.2);
    // Half way in time the ease gives about 0.866, so the zoom is near 0.8 + 0.08 × 0.866 = 0.869.
    EXPECT_NEAR(camera->zoom, Base + 0.1f * Base * engine::EaseValue(engine::Ease::OutCirc, 0.5f), 2e-3f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(camera->zoom, Base * 1.1f);

    Switch(GameState::Battle);
    Switch(GameState::PostBattle);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(camera->zoom, Base * 1.1f) << "holds for 0.8 s";
    StepSeconds(0.5);
    EXPECT_NEAR(camera->zoom, Base * 1.05f, 2e-3f) << "half way at half time";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(camera->zoom, Base);
}

TEST_F(BCameraBattleZoomTest, ABattleAnnouncedDuringTheWayBackWinsAndADestroyedZoomStopsListening) {
    Switch(GameState::PreBattle);
    StepSeconds(0.5);
    Switch(GameState::PostBattle);
    StepSeconds(0.4);
    // Arrives 0.4 s into the 0.8 s hold, before the zoom-out has moved anything.
    Switch(GameState::PreBattle);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(camera->zoom, Base * 1.1f) << "the pending zoom-out did not undo the new battle";

    world->Destroy(zoom);
    StepFrames(1);
    Switch(GameState::PostBattle);
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(camera->zoom, Base * 1.1f);
}

}  // namespace
