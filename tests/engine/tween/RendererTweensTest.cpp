#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/tween/RendererTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using engine::Color;
using engine::Ease;
using engine::TweenHandle;

namespace {

class Swatch final : public engine::Renderer {
public:
    void Draw(engine::DrawList&, const engine::Camera2D&) const override {}
};

class RendererTweens : public tween_test::TweenFixture {
protected:
    Swatch* swatch = world->CreateObject("swatch")->AddComponent<Swatch>();
};

TEST_F(RendererTweens, ColorTweensEveryChannelFromTheCurrentTint) {
    swatch->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    TweenColor(*swatch, Color{0.0f, 0.5f, 1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(swatch->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(swatch->color.g, 0.75f, 1e-3f);
    EXPECT_NEAR(swatch->color.b, 1.0f, 1e-3f);
    EXPECT_NEAR(swatch->color.a, 0.5f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_EQ(swatch->color, (Color{0.0f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(RendererTweens, FadeMovesOnlyTheAlpha) {
    TweenFade(*swatch, 0.0f, 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5);
    swatch->color.r = 0.2f;  // a tint set meanwhile is kept
    StepSeconds(0.5);
    EXPECT_EQ(swatch->color, (Color{0.2f, 1.0f, 1.0f, 0.0f}));
}

TEST_F(RendererTweens, TweensEndWithTheRendererAndAnswerToIt) {
    TweenHandle fade = TweenFade(*swatch, 0.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(swatch));
    EXPECT_EQ(tweens.Kill(swatch, true), 1);
    EXPECT_EQ(swatch->color.a, 0.0f);

    TweenHandle tint = TweenColor(*swatch, Color::Black(), 1.0f);
    world->Destroy(swatch);
    StepFrames(2);
    EXPECT_FALSE(tint.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
