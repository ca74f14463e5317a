#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderMath.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

std::vector<DrawVertex> Triangle(float _x) { return {{{_x, 0}, Color::White(), {}}, {{_x + 1, 0}, Color::White(), {}}, {{_x, 1}, Color::White(), {}}}; }

TEST(DrawList, KeyedRunsKeepACommandOfTheirOwnAndUnknownOnesJoinTheLastUnknownRun) {
    DrawList list;
    const std::uint64_t first = DrawList::NewContentKey(), second = DrawList::NewContentKey();
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    AppendTriangles(list, Triangle(0), 0, first);
    AppendTriangles(list, Triangle(1), 0, second);
    AppendTriangles(list, Triangle(2), 0);
    AppendTriangles(list, Triangle(3), 0);
    const std::vector<DrawVertex> more = Triangle(4);
    list.AddTriangle(more[0], more[1], more[2]);
    AppendTriangles(list, Triangle(5), 7);
    ASSERT_EQ(list.commands.size(), 4u);
    const struct {
        std::uint64_t key;
        std::uint32_t firstVertex, vertexCount, imageId;
    } expected[] = {{first, 0, 3, 0}, {second, 3, 3, 0}, {0, 6, 9, 0}, {0, 15, 3, 7}};
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.commands[i].contentKey, expected[i].key);
        EXPECT_EQ(list.commands[i].firstVertex, expected[i].firstVertex);
        EXPECT_EQ(list.commands[i].vertexCount, expected[i].vertexCount);
        EXPECT_EQ(list.commands[i].imageId, expected[i].imageId);
    }
}

class ContentKeyTest : public render_testing::RenderFixture {};

TEST_F(ContentKeyTest, AShapeKeepsItsKeyWhileItsScreenCopyStaysGetsANewOneWhenRedoneAndItsOldOneWhenBack) {
    auto* shape = Make("shape")->AddComponent<ShapeRenderer>();
    shape->AddCircle({0, 0}, 20, Color::Hex(0x40c0ff));
    DrawList list;
    const auto key = [&] {
        FrameRenderer::Build(*world, list);
        EXPECT_EQ(list.commands.size(), 1u);
        return list.commands.empty() ? 0u : list.commands[0].contentKey;
    };
    const std::uint64_t still = key();
    EXPECT_NE(still, 0u);
    EXPECT_EQ(key(), still);
    shape->transform().localPosition = {5, 0};
    const std::uint64_t moved = key();
    EXPECT_NE(moved, still);
    EXPECT_EQ(key(), moved);
    // Back where it was (a camera that shook and settled): the key it had there.
    shape->transform().localPosition = {0, 0};
    EXPECT_EQ(key(), still);
    const Color tint = shape->color;
    shape->color = Color::Hex(0xff0000, 0.5f);
    EXPECT_NE(key(), still);
    // The same place and tint with another mesh, and another shape with the same mesh and place.
    shape->color = tint;
    shape->AddCircle({10, 0}, 5, Color::Hex(0x40c0ff));
    const std::uint64_t grown = key();
    EXPECT_NE(grown, still);
    auto* twin = Make("twin")->AddComponent<ShapeRenderer>();
    twin->AddCircle({0, 0}, 20, Color::Hex(0x40c0ff));
    shape->visible = false;
    EXPECT_NE(key(), still);
}

}  // namespace
