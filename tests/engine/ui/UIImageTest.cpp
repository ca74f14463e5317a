#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/ui/UIImage.h"

using engine::DrawList;
using engine::FillMethod;
using engine::GraphicPlacement;
using engine::ImageShape;
using engine::Rect;
using engine::UIImage;
using engine::Vec2;

namespace {

// Pixels on screen straight from the image's own space: x right, y flipped to point down.
GraphicPlacement PlacementAt(const Rect& _rect) { return {engine::Affine2{1, 0, 0, -1, 0, 0}, _rect, engine::Color::White()}; }

struct Drawn {
    float area = 0.0f;
    Rect bounds;  // in the image's own space, y up
};

Drawn Measure(const DrawList& _list) {
    Drawn drawn;
    if (_list.vertices.empty()) return drawn;
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (std::size_t i = 0; i + 2 < _list.vertices.size(); i += 3) {
        const Vec2 a = _list.vertices[i].position, b = _list.vertices[i + 1].position, c = _list.vertices[i + 2].position;
        drawn.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    for (const auto& v : _list.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, -v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, -v.position.y)};
    }
    drawn.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return drawn;
}

TEST(UIImage, FillShowsThePartOfTheShapeItAsksFor) {
    struct Case {
        const char* name;
        ImageShape shape;
        FillMethod method;
        float amount;
        bool fromEnd;
        float areaFraction;
        Rect bounds;  // fractions of the 100 × 100 rectangle at (0, 0), y up
    };
    const float circle = engine::Pi / 4.0f;
    const float ring = engine::Pi / 4.0f - engine::Pi * 0.4f * 0.4f;  // band of 10 on a radius of 50
    const Case cases[] = {
        {"from the left", ImageShape::Rectangle, FillMethod::Horizontal, 0.3f, false, 0.3f, {0, 0, 0.3f, 1}},
        {"from the right", ImageShape::Rectangle, FillMethod::Horizontal, 0.3f, true, 0.3f, {0.7f, 0, 0.3f, 1}},
        {"from the bottom", ImageShape::Rectangle, FillMethod::Vertical, 0.6f, false, 0.6f, {0, 0, 1, 0.6f}},
        {"from the top", ImageShape::Rectangle, FillMethod::Vertical, 0.6f, true, 0.6f, {0, 0.4f, 1, 0.6f}},
        {"an eighth clockwise from the top", ImageShape::Rectangle, FillMethod::Radial360, 0.125f, false, 0.125f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"a quarter clockwise from the top", ImageShape::Rectangle, FillMethod::Radial360, 0.25f, false, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"seven eighths", ImageShape::Rectangle, FillMethod::Radial360, 0.875f, false, 0.875f, {0, 0, 1, 1}},
        {"a third of a circle", ImageShape::Circle, FillMethod::Radial360, 1.0f / 3.0f, false, circle / 3.0f, {0.5f, 0.25f, 0.5f, 0.75f}},
        {"half a ring", ImageShape::Ring, FillMethod::Radial360, 0.5f, false, ring / 2.0f, {0.5f, 0, 0.5f, 1}},
        {"whole rounded rectangle", ImageShape::RoundedRectangle, FillMethod::Horizontal, 1.0f, false, 1.0f - (4.0f - engine::Pi) * 0.04f, {0, 0, 1, 1}},
        {"empty", ImageShape::Rectangle, FillMethod::Horizontal, 0.0f, false, 0.0f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIImage image;
        image.shape = c.shape;
        image.cornerRadius = 20.0f;
        image.ringThickness = 10.0f;
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        image.fillFromEnd = c.fromEnd;
        DrawList list;
        image.Populate(list, PlacementAt({0, 0, 100, 100}));
        const Drawn drawn = Measure(list);
        EXPECT_NEAR(drawn.area / 10000.0f, c.areaFraction, 0.005f);
        EXPECT_NEAR(drawn.bounds.x, c.bounds.x * 100, 0.6f);
        EXPECT_NEAR(drawn.bounds.y, c.bounds.y * 100, 0.6f);
        EXPECT_NEAR(drawn.bounds.width, c.bounds.width * 100, 0.6f);
        EXPECT_NEAR(drawn.bounds.height, c.bounds.height * 100, 0.6f);
    }
}

TEST(UIImage, PictureIsStretchedOverTheRectangle) {
    auto picture = std::make_shared<engine::Image>(4, 4);
    UIImage image;
    image.sprite = picture;
    DrawList list;
    image.Populate(list, PlacementAt({0, 0, 200, 100}));
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].imageId, picture->Id());
    for (const auto& v : list.vertices) {
        // Top-left of the rectangle (y = 100 up, so screen y = -100) samples the picture's top row.
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 200.0f);
        EXPECT_FLOAT_EQ(v.uv.y, 1.0f + v.position.y / 100.0f);
    }
}

TEST(UIImage, HitsFollowTheShapeAndThePicturesOpaquePixels) {
    struct Case {
        const char* name;
        ImageShape shape;
        Vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {"rectangle corner", ImageShape::Rectangle, {1, 1}, true},
        {"circle centre", ImageShape::Circle, {50, 50}, true},
        {"circle corner", ImageShape::Circle, {5, 5}, false},
        {"rounded corner", ImageShape::RoundedRectangle, {2, 2}, false},
        {"rounded edge", ImageShape::RoundedRectangle, {50, 1}, true},
        {"ring band", ImageShape::Ring, {95, 50}, true},
        {"ring hole", ImageShape::Ring, {50, 50}, false},
        {"outside", ImageShape::Rectangle, {101, 50}, false},
    };
    const Rect rect{0, 0, 100, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIImage image;
        image.shape = c.shape;
        image.cornerRadius = 20.0f;
        image.ringThickness = 10.0f;
        EXPECT_EQ(image.HitTest(c.point, rect), c.hit);
    }

    auto picture = std::make_shared<engine::Image>(2, 1);
    picture->EditPixels()[7] = 255;  // right pixel opaque, left one clear
    UIImage image;
    image.sprite = picture;
    EXPECT_TRUE(image.HitTest({25, 50}, rect));
    image.alphaHitTestMinimumThreshold = 0.1f;
    EXPECT_FALSE(image.HitTest({25, 50}, rect));
    EXPECT_TRUE(image.HitTest({75, 50}, rect));
}

TEST(UIImage, KeepsItsTrianglesUntilSomethingTheyAreMadeFromChanges) {
    UIImage image;
    image.shape = ImageShape::RoundedRectangle;
    GraphicPlacement placement = PlacementAt({0, 0, 200, 100});
    const auto draw = [&] {
        DrawList list;
        image.Populate(list, placement);
        EXPECT_EQ(list.commands.size(), 1u);
        return list;
    };
    const DrawList first = draw();
    ASSERT_FALSE(first.commands.empty());
    EXPECT_NE(first.commands[0].contentKey, 0u);
    const struct {
        const char* name;
        std::function<void()> change;
        bool changes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"filled to half", [&] { image.fillAmount = 0.5f; }, true},
        {"nothing again", [] {}, false},
        {"tinted by its canvas", [&] { placement.tint = engine::Color::Hex(0x808080); }, true},
        {"moved", [&] { placement.toScreen.tx = 40.0f; }, true},
        {"rounder", [&] { image.cornerRadius = 30.0f; }, true},
    };
    DrawList before = first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        const DrawList now = draw();
        ASSERT_FALSE(now.commands.empty());
        EXPECT_EQ(now.commands[0].contentKey != before.commands[0].contentKey, c.changes);
        // Kept or made again, the triangles are the ones the image makes now.
        UIImage fresh;
        fresh.shape = image.shape;
        fresh.cornerRadius = image.cornerRadius;
        fresh.fillAmount = image.fillAmount;
        DrawList made;
        fresh.Populate(made, placement);
        ASSERT_EQ(now.vertices.size(), made.vertices.size());
        for (std::size_t i = 0; i < made.vertices.size(); ++i) {
            EXPECT_EQ(now.vertices[i].position, made.vertices[i].position);
            EXPECT_EQ(now.vertices[i].color, made.vertices[i].color);
        }
        before = now;
    }
}

}  // namespace
