#include "game/world/BLevelSorter.h"

#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/SortingLayers.h"
#include "tests/support/WorldFixture.h"

namespace {

class BLevelSorter : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        world->CreateObject("Main Camera")->AddComponent<engine::Camera2D>();
    }

    engine::ShapeRenderer& Shape(const char* _name, engine::Vec2 _at, engine::GameObject* _parent = nullptr, int _order = 0) {
        engine::GameObject* object = world->CreateObject(_name, _parent ? &_parent->transform() : nullptr);
        object->transform().SetPosition(_at);
        auto* shape = object->AddComponent<engine::ShapeRenderer>();
        shape->AddRect({-10, -10, 20, 20}, engine::Color::White());
        shape->sortingOrder = _order;
        return *shape;
    }
};

// The design height is 1152 with the camera at 0: the bottom of the screen is y -576, the top +576.
TEST_F(BLevelSorter, OrderFallsWithHeightOnScreen) {
    struct Case {
        float y;
        int order;
    };
    for (const Case c : {Case{-576.0f, 0}, Case{-400.0f, -15}, Case{0.0f, -50}, Case{300.0f, -76}, Case{575.0f, -99}}) {
        SCOPED_TRACE(c.y);
        engine::ShapeRenderer& shape = Shape("Thing", {0.0f, c.y});
        game::BLevelSorter::SetSortOrder(shape);
        EXPECT_EQ(shape.sortingOrder, c.order);
    }
}

TEST_F(BLevelSorter, ChildrenKeepTheirOrderAsAnOffsetAndOtherLayersAreSkippedWithTheirSubtrees) {
    engine::ShapeRenderer& root = Shape("Root", {0.0f, 0.0f});
    engine::ShapeRenderer& child = Shape("Child", {0.0f, 300.0f}, &root.gameObject(), 3);
    engine::ShapeRenderer& grandchild = Shape("Grandchild", {0.0f, 300.0f}, &child.gameObject(), 1);
    engine::ShapeRenderer& background = Shape("Backdrop", {0.0f, 0.0f}, &root.gameObject(), 7);
    background.sortingLayer = game::SortingLayers::Background;
    engine::ShapeRenderer& underBackground = Shape("Under backdrop", {0.0f, 0.0f}, &background.gameObject(), 2);
    engine::GameObject* bare = world->CreateObject("No renderer", &root.transform());
    engine::ShapeRenderer& underBare = Shape("Under bare", {0.0f, 0.0f}, bare, 4);

    game::BLevelSorter::ApplySortToSelfAndChildren(root);
    EXPECT_EQ(root.sortingOrder, -50);
    EXPECT_EQ(child.sortingOrder, 3 - 50);
    EXPECT_EQ(grandchild.sortingOrder, 1 + 3 - 50);
    EXPECT_EQ(background.sortingOrder, 7);
    EXPECT_EQ(underBackground.sortingOrder, 2);
    EXPECT_EQ(underBare.sortingOrder, 4);
}

// Pooled pickups are sorted every time they are placed: the offset must not pile up.
TEST_F(BLevelSorter, SortingAgainAfterAMoveGivesTheSameOffsetFromTheNewHeight) {
    engine::ShapeRenderer& coin = Shape("Coin", {0.0f, 0.0f});
    engine::ShapeRenderer& glint = Shape("Glint", {0.0f, 0.0f}, &coin.gameObject(), 2);
    game::BLevelSorter::ApplySortToSelfAndChildren(coin.gameObject());
    coin.transform().SetPosition({0.0f, -400.0f});
    game::BLevelSorter::ApplySortToSelfAndChildren(coin.gameObject());
    EXPECT_EQ(coin.sortingOrder, -15);
    EXPECT_EQ(glint.sortingOrder, 2 - 15);
}

TEST_F(BLevelSorter, AsAComponentItSortsItsChildrenByTheirOwnHeightBeforeTheFirstFrame) {
    engine::GameObject* group = world->CreateObject("Group");
    engine::ShapeRenderer& a = Shape("A", {0.0f, -400.0f}, group, 5);
    engine::ShapeRenderer& b = Shape("B", {0.0f, 0.0f}, group, 5);
    group->AddComponent<game::BLevelSorter>();
    StepFrames(1);
    EXPECT_EQ(a.sortingOrder, -15);
    EXPECT_EQ(b.sortingOrder, -50);
}

}  // namespace
