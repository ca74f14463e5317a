#include "game/ui/BOverlayParallax.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIImage.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using Parallax = game::BOverlayParallax;

class BOverlayParallax : public testing_support::OverlayScene {
protected:
    Parallax* MakeParallax(std::vector<Parallax::Layer> _layers) {
        engine::Canvas* canvas = MakeCanvas("Options");
        base = Add<engine::UIImage>(canvas, "Cloud", {0, 0}, {200, 100});
        engine::GameObject* holder = world->CreateObject("Drift", &canvas->transform());
        holder->SetActive(false);
        auto* parallax = holder->AddComponent<Parallax>();
        parallax->baseImage = base;
        parallax->parallaxLayer = std::move(_layers);
        holder->SetActive(true);
        return parallax;
    }
    static float X(const engine::GameObject* _item) { return _item->transform().localPosition.x; }

    engine::UIImage* base = nullptr;
};

TEST_F(BOverlayParallax, StartsHiddenThenEachLayerDriftsItsWayAndReEntersFromTheOtherEdge) {
    Parallax* parallax =
        MakeParallax({{0, 2, {400.0f, 400.0f}, {1.0f, 1.0f}}, {-3, 1, {400.0f, 400.0f}, {0.5f, 0.5f}}});
    StepFrames(1);
    const std::vector<engine::GameObject*> items = parallax->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], &base->gameObject()) << "the image itself is the first item";
    for (engine::GameObject* item : items) EXPECT_FALSE(item->ActiveSelf());
    EXPECT_FALSE(parallax->IsEnabled());

    parallax->StartMotion(0.3f);
    EXPECT_TRUE(parallax->IsEnabled());
    StepSeconds(0.3);
    const float direction[] = {1.0f, 1.0f, -1.0f};
    const float edge[] = {1024.0f + 100.0f, 1024.0f + 100.0f, 1024.0f + 50.0f};
    bool wrapped[3] = {};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i]->ActiveSelf());
        EXPECT_FLOAT_EQ(items[i]->GetComponent<engine::UIImage>()->color.a, 1.0f);
        EXPECT_LE(std::abs(items[i]->transform().localPosition.y), 576.0f);
    }
    EXPECT_FLOAT_EQ(items[2]->transform().localScale.x, 0.5f);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        float before[3];
        for (std::size_t i = 0; i < items.size(); ++i) before[i] = X(items[i]);
        StepFrames(1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const float moved = (X(items[i]) - before[i]) * direction[i];
            if (moved < 0.0f) {
                // A jump back: it left at one edge and comes in at the other.
                EXPECT_NEAR(before[i] * direction[i], edge[i], 8.0f);
                EXPECT_FLOAT_EQ(X(items[i]) * direction[i], -edge[i]);
                wrapped[i] = true;
            } else {
                EXPECT_NEAR(moved, 400.0f / 60.0f, 0.5f) << "item " << i;
            }
        }
    }
    for (bool w : wrapped) EXPECT_TRUE(w);
}

TEST_F(BOverlayParallax, StopMotionFadesTheItemsOutThenHoldsThemWhereTheyAre) {
    Parallax* parallax = MakeParallax({{1, 1, {300.0f, 300.0f}, {1.0f, 1.0f}}});
    StepFrames(1);
    parallax->StartMotion(0.0f);
    StepFrames(2);
    parallax->StopMotion(0.3f);
    EXPECT_FALSE(parallax->IsEnabled());
    StepSeconds(0.15);
    engine::GameObject* item = &base->gameObject();
    EXPECT_TRUE(item->ActiveSelf()) << "still fading";
    EXPECT_GT(base->color.a, 0.0f);
    StepSeconds(0.2);
    EXPECT_FALSE(item->ActiveSelf());
    const float parked = X(item);
    StepSeconds(0.5);
    EXPECT_EQ(X(item), parked);

    parallax->StartMotion(0.0f);
    StepFrames(2);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_NEAR(X(item), parked + 2.0f * 300.0f / 60.0f, 0.5f) << "it moves on from where it stopped";
}

TEST_F(BOverlayParallax, WithoutLayersItRemovesItsObject) {
    const engine::Ref<Parallax> parallax(MakeParallax({}));
    StepFrames(1);
    EXPECT_FALSE(parallax);
}

}  // namespace
