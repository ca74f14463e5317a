#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/Renderer.h"
#include "tests/support/WorldFixture.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Vec2;

namespace {

class Sprite : public engine::Renderer {
public:
    void Draw(engine::DrawList&, const engine::Camera2D&) const override {}
};

class Collider2D : public testing_support::WorldFixture {
protected:
    template <class T>
    T* Make(const char* _name, Vec2 _at, int _sortingOrder = 0, bool _withSprite = false) {
        engine::GameObject* object = world->CreateObject(_name);
        object->transform().localPosition = _at;
        if (_withSprite) object->AddComponent<Sprite>()->sortingOrder = _sortingOrder;
        return object->AddComponent<T>();
    }
};

TEST_F(Collider2D, ShapesTurnAndScaleWithTheirObject) {
    struct Case {
        const char* name;
        Vec2 point;
        bool inBox, inCircle;
    };
    // Both at (100, 0) with offset (10, 0), rotated 90°, scaled (2, 1): the box's local 20 × 10
    // becomes 10 wide and 40 tall around (100, 20); the circle's radius 5 grows to 10 there.
    const Case cases[] = {
        {"centre", {100, 20}, true, true},
        {"box top", {100, 39}, true, false},
        {"past box top", {100, 41}, false, false},
        {"box side", {104, 20}, true, true},
        {"past box side", {106, 20}, false, true},
        {"circle edge", {109, 20}, false, true},
        {"past circle", {111, 20}, false, false},
    };
    engine::GameObject* object = world->CreateObject("Thing");
    object->transform().localPosition = {100, 0};
    object->transform().localRotation = 90.0f;
    object->transform().localScale = {2, 1};
    auto* box = object->AddComponent<BoxCollider2D>();
    box->size = {20, 10};
    box->offset = {10, 0};
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->radius = 5;
    circle->offset = {10, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inBox);
        EXPECT_EQ(circle->OverlapPoint(c.point), c.inCircle);
    }
    object->transform().localScale = {0, 0};
    EXPECT_FALSE(box->OverlapPoint({100, 0}));
}

TEST_F(Collider2D, TopmostIsTheHighestSortingThenTheNewest) {
    auto* behind = Make<CircleCollider2D>("behind", {0, 0}, 5, true);
    auto* front = Make<CircleCollider2D>("front", {0, 0}, 9, true);
    auto* newest = Make<CircleCollider2D>("newest", {0, 0});  // no sprite: sorts as 0, 0
    for (auto* c : {behind, front, newest}) c->radius = 10;

    EXPECT_EQ(engine::Collider2D::TopmostAt(*world, {1, 1}), front);
    front->SetEnabled(false);
    EXPECT_EQ(engine::Collider2D::TopmostAt(*world, {1, 1}), behind);
    behind->gameObject().SetActive(false);
    EXPECT_EQ(engine::Collider2D::TopmostAt(*world, {1, 1}), newest);
    auto* newer = Make<CircleCollider2D>("newer", {0, 0});
    newer->radius = 10;
    EXPECT_EQ(engine::Collider2D::TopmostAt(*world, {1, 1}), newer);
    EXPECT_EQ(engine::Collider2D::TopmostAt(*world, {50, 0}), nullptr);
}

}  // namespace
