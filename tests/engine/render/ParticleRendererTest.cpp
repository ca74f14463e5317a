#include "engine/render/ParticleRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;
using render_testing::ScreenBox;

namespace {

class ParticleRendererTest : public render_testing::RenderFixture {
protected:
    // One still particle of width 20 living 1 s, drawn by a renderer on the emitter's object.
    void SetUp() override {
        RenderFixture::SetUp();
        GameObject* object = Make("fx", {200, 100});
        emitter = object->AddComponent<ParticleEmitter>();
        emitter->startSpeed = {0, 0};
        emitter->startLifetime = {1, 1};
        emitter->startSize = {20, 20};
        emitter->startColor = Color{1.0f, 0.5f, 0.25f, 1.0f};
        emitter->bursts = {{0.0f, 1}};
        renderer = object->AddComponent<ParticleRenderer>();
        StepFrames(1);
    }

    ParticleEmitter* emitter = nullptr;
    ParticleRenderer* renderer = nullptr;
    DrawList list;
};

TEST_F(ParticleRendererTest, DrawsEachParticleAsASquareOfItsSizeAndColourOverLife) {
    emitter->sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    emitter->colorOverLife = {{0.0f, Color::White()}, {1.0f, Color::White().WithAlpha(0.0f)}};
    struct Step {
        int frames;  // stepped since the particle was born
        float width, alpha;
    };
    const Step steps[] = {{0, 20, 1}, {15, 15, 0.75f}, {30, 10, 0.5f}, {54, 2, 0.1f}};
    int stepped = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frames);
        StepFrames(s.frames - stepped);
        stepped = s.frames;
        FrameRenderer::Build(*world, list);
        ASSERT_EQ(list.vertices.size(), 6u);
        const Vec2 center = camera->WorldToScreen({200, 100});
        ExpectNear(ScreenBox(list.vertices), {center.x - s.width / 2, center.y - s.width / 2, s.width, s.width}, 1e-2f);
        ExpectNear(list.vertices[0].color, {1.0f, 0.5f, 0.25f, s.alpha}, 1e-4f);
    }
}

TEST_F(ParticleRendererTest, TintsBlinksAndTexturesLikeOtherRenderers) {
    renderer->color = Color{0.5f, 0.5f, 1.0f, 0.5f};
    FrameRenderer::Build(*world, list);
    ExpectNear(list.vertices[0].color, {0.5f, 0.25f, 0.25f, 0.5f});
    EXPECT_EQ(list.commands[0].imageId, 0u);
    renderer->blink = true;
    renderer->image = std::make_shared<Image>(4, 4);
    FrameRenderer::Build(*world, list);
    ExpectNear(list.vertices[0].color, {1, 1, 1, 0.5f});
    EXPECT_NE(list.commands[0].imageId, renderer->image->Id());
    renderer->blink = false;
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.commands[0].imageId, renderer->image->Id());
}

TEST_F(ParticleRendererTest, LocalParticlesTurnAndScaleWithTheEmitter) {
    emitter->transform().localScale = {3, 3};
    emitter->transform().localRotation = 45;
    FrameRenderer::Build(*world, list);
    const Rect box = ScreenBox(list.vertices);
    // A 20-wide square scaled three times and turned 45° spans 60·√2 across.
    EXPECT_NEAR(box.width, 60.0f * std::sqrt(2.0f), 1e-2f);
    ExpectNear(renderer->WorldBounds()->Center(), {200, 100});
}

TEST_F(ParticleRendererTest, IsCulledWhenEveryParticleIsOffScreen) {
    emitter->simulationSpace = SimulationSpace::World;
    emitter->Clear();
    emitter->Emit(1);
    FrameRenderer::Build(*world, list);
    EXPECT_EQ(list.vertices.size(), 6u);
    camera->transform().localPosition = {5000, 0};
    FrameRenderer::Build(*world, list);
    EXPECT_TRUE(list.vertices.empty());
}

}  // namespace
