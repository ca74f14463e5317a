#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "game/core/SortingLayers.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BParallaxController.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BShadowPicker.h"
#include "game/world/EnvironmentManager.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

using Environment = game::EnvironmentManager::EnvironmentType;
using BackgroundsSceneTest = testing_support::GameplaySession;

// Where an object stands across the view, in world units from the camera (the battle zoom aside).
float ScreenX(const engine::Camera2D& _camera, const engine::GameObject& _object) {
    return _object.transform().GetPosition().x - _camera.transform().GetPosition().x;
}

// While the heroine walks from room to room, every backdrop layer slides by on screen at its own
// speed, slower the further back it is and slower than the rooms themselves, and its tiles keep
// covering the screen.
TEST_F(BackgroundsSceneTest, BackdropLayersSlideAtTheirOwnSpeedsWhileThePartyWalks) {
    for (const Environment environment : {Environment::Interior, Environment::Exterior}) {
        SCOPED_TRACE(game::EnvironmentManager::Name(environment));
        store.DeleteAll();
        game::BTutorialManager::InTutorial = true;
        app::SkipTutorialInSave();
        game::EnvironmentManager::CurrentEnvironment = environment;
        Play(0.5);
        const game::BParallaxController* controller = game::BParallaxController::Instance();
        const engine::Camera2D* camera = engine::Camera2D::Main();
        ASSERT_TRUE(controller && camera);
        ASSERT_TRUE(controller->hasBeenInitialized);
        ASSERT_GE(controller->parallaxObjects.size(), 2u);
        // Each layer's first tile, and the rooms' floor line, tracked through the walk on screen.
        const float startCamera = camera->transform().GetPosition().x;
        std::map<float, float> travelledByDelta;
        std::vector<float> lastX;
        for (const game::ParallaxItem& item : controller->parallaxObjects) lastX.push_back(ScreenX(*camera, item.ObjectToParallax->transform().GetChild(0)->gameObject()));
        std::vector<float> travelled(lastX.size(), 0.0f);
        for (int frame = 0; frame < 60 * 40 && camera->transform().GetPosition().x - startCamera < 3.0f * 2048.0f; ++frame) {
            StepFrame();
            const engine::Rect seen = camera->VisibleWorldRect();
            for (std::size_t i = 0; i < controller->parallaxObjects.size(); ++i) {
                const engine::GameObject& layer = *controller->parallaxObjects[i].ObjectToParallax;
                float left = 1e9f, right = -1e9f;
                for (const engine::Transform* tile : layer.transform().Children()) {
                    const std::optional<engine::Rect> box = tile->gameObject().GetComponent<engine::Renderer>()->WorldBounds();
                    ASSERT_TRUE(box);
                    left = std::min(left, box->x);
                    right = std::max(right, box->x + box->width);
                }
                EXPECT_LE(left, seen.x + 1.0f) << layer.name;
                EXPECT_GE(right, seen.x + seen.width - 1.0f) << layer.name;
                // The first tile's screen travel, leaving out its jumps when it wraps.
                const float x = ScreenX(*camera, layer.transform().GetChild(0)->gameObject());
                const float step = x - lastX[i];
                if (std::abs(step) < 1000.0f) travelled[i] += step;
                lastX[i] = x;
            }
        }
        // The heroine's shadow takes the island's tint.
        const game::BPlayerNavParty* party = game::BPlayerNavParty::Instance();
        ASSERT_TRUE(party && party->currentGirl);
        const engine::Transform* shadow = party->currentGirl->transform().FindInDescendants("Shadow");
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->gameObject().GetComponent<engine::Renderer>()->color,
                  environment == Environment::Exterior ? game::BShadowPicker::ExteriorTint : game::BShadowPicker::InteriorTint);
        const float cameraTravel = camera->transform().GetPosition().x - startCamera;
        ASSERT_GE(cameraTravel, 2.0f * 2048.0f) << "the party did not walk on";
        const float roomTravelOnScreen = cameraTravel;
        for (std::size_t i = 0; i < travelled.size(); ++i) {
            const game::ParallaxItem& item = controller->parallaxObjects[i];
            SCOPED_TRACE(item.ObjectToParallax->name);
            EXPECT_EQ(item.ObjectToParallax->GetComponentInChildren<engine::Renderer>()->sortingLayer, game::SortingLayers::Background);
            // Leftwards, by the layer's share of what the rooms travel.
            EXPECT_LT(travelled[i], 0.0f);
            EXPECT_NEAR(-travelled[i] / roomTravelOnScreen, item.HorizontalAxis.DeltaScalar, 0.02f);
            travelledByDelta[item.HorizontalAxis.DeltaScalar] = -travelled[i];
        }
        // At least two different speeds, ordered by depth.
        ASSERT_GE(travelledByDelta.size(), 2u);
        float previous = 0.0f;
        for (const auto& [delta, distance] : travelledByDelta) {
            EXPECT_GT(distance, previous);
            EXPECT_LT(distance, roomTravelOnScreen);
            previous = distance;
        }
    }
}

}  // namespace
