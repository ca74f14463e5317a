#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/FrameRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;
using render_testing::ScreenBox;

namespace {

// An 8 × 4 picture whose pixel (x, y) has red = 10·x, green = 10·y and alpha = 20·x + 5·y.
std::shared_ptr<Image> MakeSheet() {
    auto image = std::make_shared<Image>(8, 4);
    auto& pixels = image->EditPixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * 8 + x) * 4);
            pixels[at] = static_cast<std::uint8_t>(10 * x);
            pixels[at + 1] = static_cast<std::uint8_t>(10 * y);
            pixels[at + 2] = 200;
            pixels[at + 3] = static_cast<std::uint8_t>(20 * x + 5 * y);
        }
    return image;
}

class SpriteRendererTest : public render_testing::RenderFixture {
protected:
    // The uv drawn at the screen point of a world position, or {-1, -1} when no vertex is there.
    Vec2 UvAt(Vec2 _world) const {
        const Vec2 screen = camera->WorldToScreen(_world);
        for (const DrawVertex& v : list.vertices)
            if (Vec2::Distance(v.position, screen) < 1e-3f) return v.uv;
        return {-1, -1};
    }

    DrawList list;
};

TEST_F(SpriteRendererTest, MapsTheSourceRectOntoAQuadAroundThePivot) {
    const std::shared_ptr<Image> sheet = MakeSheet();
    struct Case {
        const char* name;
        Rect source;
        Vec2 size, pivot;
        bool flipX, flipY;
        Rect world;  // lower-left x, y, width, height
        Vec2 uvBottomLeft, uvTopRight;
    };
    const Case cases[] = {
        {"whole image at its pixel size", {}, {}, {0.5f, 0.5f}, false, false, {-4, -2, 8, 4}, {0, 1}, {1, 0}},
        {"top-right quarter", {4, 0, 4, 2}, {}, {0.5f, 0.5f}, false, false, {-2, -1, 4, 2}, {0.5f, 0.5f}, {1, 0}},
        {"bottom-left quarter, sized, pivot at its foot", {0, 2, 4, 2}, {40, 20}, {0.5f, 0}, false, false, {-20, 0, 40, 20},
         {0, 1}, {0.5f, 0.5f}},
        {"flipped across", {4, 0, 4, 2}, {}, {0, 0}, true, false, {0, 0, 4, 2}, {1, 0.5f}, {0.5f, 0}},
        {"flipped upside down", {4, 0, 4, 2}, {}, {1, 1}, false, true, {-4, -2, 4, 2}, {0.5f, 0}, {1, 0.5f}},
    };
    auto* sprite = Make("sprite", {100, 100})->AddComponent<SpriteRenderer>();
    sprite->image = sheet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->source = c.source;
        sprite->size = c.size;
        sprite->pivot = c.pivot;
        sprite->flipX = c.flipX;
        sprite->flipY = c.flipY;
        FrameRenderer::Build(*world, list);
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].imageId, sheet->Id());
        ASSERT_EQ(list.vertices.size(), 6u);
        const Rect world{c.world.x + 100, c.world.y + 100, c.world.width, c.world.height};
        ExpectNear(UvAt(world.Min()), c.uvBottomLeft);
        ExpectNear(UvAt(world.Max()), c.uvTopRight);
        ExpectNear(*sprite->WorldBounds(), world);
    }
}

TEST_F(SpriteRendererTest, BlinkDrawsAWhiteSilhouetteWithTheSpriteAlpha) {
    const std::shared_ptr<Image> sheet = MakeSheet();
    auto* sprite = Make("sprite")->AddComponent<SpriteRenderer>();
    sprite->image = sheet;
    sprite->color = Color{0.2f, 0.4f, 0.6f, 0.5f};
    sprite->blink = true;
    FrameRenderer::Build(*world, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const std::uint32_t drawnId = list.commands[0].imageId;
    ASSERT_NE(drawnId, sheet->Id());
    const Image* silhouette = Image::Find(drawnId);
    ASSERT_NE(silhouette, nullptr);
    ASSERT_EQ(silhouette->Pixels().size(), sheet->Pixels().size());
    for (std::size_t i = 0; i < sheet->Pixels().size(); i += 4) {
        EXPECT_EQ(silhouette->Pixels()[i], 255);
        EXPECT_EQ(silhouette->Pixels()[i + 1], 255);
        EXPECT_EQ(silhouette->Pixels()[i + 2], 255);
        EXPECT_EQ(silhouette->Pixels()[i + 3], sheet->Pixels()[i + 3]);
    }
    for (const DrawVertex& v : list.vertices) ExpectNear(v.color, {1, 1, 1, 0.5f});

    // New pixels in the source show in the next flash; ending the blink draws the picture again.
    sheet->EditPixels()[3] = 77;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(Image::Find(list.commands[0].imageId)->Pixels()[3], 77);
    sprite->blink = false;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.commands[0].imageId, sheet->Id());
    for (const DrawVertex& v : list.vertices) ExpectNear(v.color, {0.2f, 0.4f, 0.6f, 0.5f});
}

TEST_F(SpriteRendererTest, DrawsNothingWithoutAnImage) {
    auto* sprite = Make("sprite")->AddComponent<SpriteRenderer>();
    FrameRenderer::Build(*world, list);
    EXPECT_TRUE(list.vertices.empty());
    sprite->image = MakeSheet();
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.vertices.size(), 6u);
    sprite->image.reset();
    FrameRenderer::Build(*world, list);
    EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
