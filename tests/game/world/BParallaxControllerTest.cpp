#include "game/world/BParallaxController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "game/world/BRepositionWhenFarFromCam.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Vec2;

class BParallaxController : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        camera = world->CreateObject("Main Camera");
        camera->AddComponent<engine::Camera2D>();
    }

    // A controller under the camera, the way the backdrops hang, with one layer of _tiles tiles.
    game::BParallaxController& MakeController(game::ParallaxAxisInfo _x, game::ParallaxAxisInfo _y, int _tiles = 0,
                                              float _tileWidth = 0.0f) {
        engine::GameObject* root = world->CreateObject("Backdrop", &camera->transform());
        auto* controller = root->AddComponent<game::BParallaxController>();
        layer = world->CreateObject("Layer", &root->transform());
        layer->transform().localPosition = {10.0f, 20.0f};
        for (int i = 0; i < _tiles; ++i)
            world->CreateObject("Tile", &layer->transform())->transform().localPosition = {_tileWidth * static_cast<float>(i - 1), 0.0f};
        controller->parallaxObjects.push_back({layer, {}, _x, _y});
        return *controller;
    }

    void MoveCamera(Vec2 _to) {
        camera->transform().localPosition = _to;
        StepFrames(1);
    }

    engine::GameObject* camera = nullptr;
    engine::GameObject* layer = nullptr;
};

TEST_F(BParallaxController, LayersMoveAgainstTheCameraByTheirDeltaOnTheirOwnAxes) {
    struct Case {
        const char* name;
        game::ParallaxAxisInfo x, y;
        Vec2 cameraTo;
        Vec2 expected;
    };
    const Case cases[] = {
        {"fixed on screen", {true, 0.0f}, {}, {500, 0}, {10, 20}},
        {"a quarter of the travel", {true, 0.25f}, {}, {400, 300}, {-90, 20}},
        {"fixed in the world", {true, 1.0f}, {true, 1.0f}, {400, -300}, {-390, 320}},
        {"vertical only", {}, {true, 0.5f}, {400, 200}, {10, -80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().localPosition = {};
        game::BParallaxController& controller = MakeController(c.x, c.y);
        StepFrames(1);
        controller.Init();
        MoveCamera(c.cameraTo);
        EXPECT_NEAR(layer->transform().localPosition.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(layer->transform().localPosition.y, c.expected.y, 1e-3f);
        world->Destroy(&controller.gameObject());
    }
}

TEST_F(BParallaxController, NothingMovesBeforeInitAndTheFirstControllerIsTheInstance) {
    game::BParallaxController& first = MakeController({true, 1.0f}, {});
    game::BParallaxController& second = MakeController({true, 1.0f}, {});
    EXPECT_EQ(game::BParallaxController::Instance(), &first);
    MoveCamera({300, 0});
    EXPECT_EQ(layer->transform().localPosition, (Vec2{10, 20}));
    second.Init();
    MoveCamera({500, 0});
    EXPECT_NEAR(layer->transform().localPosition.x, 10.0f - 200.0f, 1e-3f);
    world->Destroy(&first.gameObject());
    StepFrames(1);
    EXPECT_EQ(game::BParallaxController::Instance(), nullptr);
}

TEST_F(BParallaxController, ALayerStopsFollowingOnceItHasTravelledItsLimit) {
    MakeController({true, 1.0f, 100.0f}, {}).Init();
    std::vector<float> seen;
    for (float x = 0.0f; x <= 200.0f; x += 40.0f) {
        MoveCamera({x, 0.0f});
        seen.push_back(layer->transform().localPosition.x);
    }
    // 10, -30, -70, -110 (past 100 from the start: it stops there), then stays.
    EXPECT_EQ(seen, (std::vector<float>{10, -30, -70, -110, -110, -110}));
    MoveCamera({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(layer->transform().localPosition.x, -110.0f);
}

TEST_F(BParallaxController, RepeatingLayersGetAWrappingTileForEveryChild) {
    MakeController({true, 0.5f, -1.0f, true, 300.0f}, {false, 0.0f, -1.0f, true, 80.0f}, 3, 300.0f).Init();
    for (engine::Transform* tile : layer->transform().Children()) {
        const auto* wrap = tile->gameObject().GetComponent<game::BRepositionWhenFarFromCam>();
        ASSERT_TRUE(wrap);
        EXPECT_TRUE(wrap->CheckWidth);
        EXPECT_FLOAT_EQ(wrap->WidthToUse, 300.0f);
        EXPECT_TRUE(wrap->CheckHeight);
        EXPECT_FLOAT_EQ(wrap->HeightToUse, 80.0f);
        EXPECT_EQ(wrap->NumberOfTiledPieces, 3);
    }
}

// Walking the camera far in both directions, the three tiles always stand one tile apart and
// together cover the whole screen: the strip never shows a gap or an overlap.
TEST_F(BParallaxController, RepeatingTilesCoverTheScreenWithoutASeamWhereverTheCameraGoes) {
    constexpr float Tile = 2048.0f;
    for (const float delta : {0.0f, 0.3f, 0.9f}) {
        SCOPED_TRACE(delta);
        camera->transform().localPosition = {};
        game::BParallaxController& controller = MakeController({true, delta, -1.0f, true, Tile}, {}, 3, Tile);
        controller.Init();
        StepFrames(1);
        const auto check = [&] {
            std::vector<float> xs;
            for (engine::Transform* tile : layer->transform().Children()) xs.push_back(tile->GetPosition().x);
            std::sort(xs.begin(), xs.end());
            EXPECT_NEAR(xs[1] - xs[0], Tile, 0.5f);
            EXPECT_NEAR(xs[2] - xs[1], Tile, 0.5f);
            const engine::Rect seen = camera->GetComponent<engine::Camera2D>()->VisibleWorldRect();
            EXPECT_LE(xs.front() - Tile * 0.5f, seen.x);
            EXPECT_GE(xs.back() + Tile * 0.5f, seen.x + seen.width);
        };
        for (float x = 0.0f; x <= 12.0f * Tile; x += 90.0f) {
            MoveCamera({x, 0.0f});
            check();
        }
        for (float x = 12.0f * Tile; x >= -6.0f * Tile; x -= 130.0f) {
            MoveCamera({x, 0.0f});
            check();
        }
        world->Destroy(&controller.gameObject());
    }
}

}  // namespace
