#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/FrameRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;

namespace {

class MeshRendererTest : public render_testing::RenderFixture {
protected:
    DrawList list;
};

TEST_F(MeshRendererTest, DrawsItsTrianglesWithVertexColoursAndPicksUpEdits) {
    auto* mesh = Make("mesh", {10, 20})->AddComponent<MeshRenderer>();
    Mesh2D& m = mesh->EditMesh();
    const std::uint32_t a = m.AddVertex({0, 0}, Color::Hex(0xff0000));
    const std::uint32_t b = m.AddVertex({10, 0}, Color::Hex(0x00ff00));
    const std::uint32_t c = m.AddVertex({0, 10}, Color::Hex(0x0000ff));
    m.AddTriangle(a, b, c);
    FrameRenderer::Build(*world, list);
    ASSERT_EQ(list.vertices.size(), 3u);
    ExpectNear(list.vertices[1].position, camera->WorldToScreen({20, 20}));
    EXPECT_EQ(list.vertices[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(list.commands[0].imageId, 0u);

    // A rig moves its vertices every frame through EditMesh.
    mesh->EditMesh().vertices[1].position = {30, 0};
    FrameRenderer::Build(*world, list);
    ExpectNear(list.vertices[1].position, camera->WorldToScreen({40, 20}));
}

TEST_F(MeshRendererTest, LeavesOutTrianglesThatPointPastTheVertices) {
    auto* mesh = Make("mesh")->AddComponent<MeshRenderer>();
    Mesh2D& m = mesh->EditMesh();
    m.AddVertex({0, 0}, Color::White());
    m.AddVertex({10, 0}, Color::White());
    m.AddVertex({0, 10}, Color::White());
    m.indices = {0, 1, 2, 0, 2, 9};
    LogCapture log;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.vertices.size(), 3u);
}

}  // namespace
