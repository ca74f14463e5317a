#include "game/ui/BScreenFade.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using Fade = game::BScreenFade;

class BScreenFade : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // A button over the whole screen, under the fade: it tells whether touches get through.
        engine::Canvas* canvas = MakeCanvas("Scene");
        Add<engine::UIImage>(canvas, "Under", {0, 0}, {2048, 1152})->gameObject().AddComponent<engine::Button>()->onClick.Add(
            [this] { ++clicks; });
        StepFrames(1);
    }

    float Alpha() const { return Fade::Instance()->sp->color.a; }
    bool TouchGetsThrough() {
        const int before = clicks;
        Tap({1024, 576});
        return clicks > before;
    }
    // Steps until the callback has run (or the limit passes); the seconds that took.
    double SecondsUntil(const int& _calls, double _limit) {
        int frames = 0;
        while (_calls == 0 && frames < _limit * 60) {
            StepFrames(1);
            ++frames;
        }
        return frames / 60.0;
    }

    int clicks = 0;
    int ended = 0;
};

TEST_F(BScreenFade, FadeToBlackCallsBackAfterItsShareOfTheTimeAndStaysBlackOnRealTime) {
    const struct {
        float percentCall;
        double endSeconds;
        float alphaAtEnd;
    } cases[] = {{1.0f, 1.0, 1.0f}, {0.25f, 0.25, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentCall);
        ended = 0;
        engine::Time::SetTimeScale(0.0f);
        Fade::StartFadeToBlack(1.0f, false, [this] { ++ended; }, c.percentCall);
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_NEAR(SecondsUntil(ended, 3.0), c.endSeconds, 2.5 / 60.0);
        EXPECT_NEAR(Alpha(), c.alphaAtEnd, 0.05f);
        StepSeconds(1.0);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Alpha(), 1.0f);
        ASSERT_NE(Fade::Instance(), nullptr) << "a fade to black stays";
        EXPECT_FALSE(TouchGetsThrough()) << "and keeps blocking touches";
    }
}

TEST_F(BScreenFade, FadeToClearWithoutACanvasStartsBlackClearsAndRemovesItself) {
    const struct {
        float percentCall;
        double endSeconds;
    } cases[] = {{1.0f, 0.5 + 1.0}, {0.25f, 0.5 + 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentCall);
        ended = 0;
        ASSERT_EQ(Fade::Instance(), nullptr);
        Fade::StartFadeToClear(1.0f, false, [this] { ++ended; }, c.percentCall);
        ASSERT_NE(Fade::Instance(), nullptr);
        EXPECT_EQ(Alpha(), 1.0f);
        StepSeconds(0.45);
        EXPECT_EQ(Alpha(), 1.0f) << "holds black first";
        EXPECT_FALSE(TouchGetsThrough());
        EXPECT_NEAR(SecondsUntil(ended, 3.0) + 0.45 + 1.0 / 60.0, c.endSeconds, 2.5 / 60.0);
        EXPECT_TRUE(TouchGetsThrough()) << "touches pass once the callback is due";
        StepSeconds(1.0);
        EXPECT_EQ(Fade::Instance(), nullptr) << "made only to clear, it removes itself";
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(BScreenFade, FadeToClearOnALiveCanvasKeepsIt) {
    Fade::StartFadeToBlack(0.2f, false, {}, 1.0f);
    StepSeconds(0.5);
    Fade::StartFadeToClear(0.2f, false, [this] { ++ended; }, 1.0f);
    StepSeconds(1.0);
    EXPECT_EQ(ended, 1);
    ASSERT_NE(Fade::Instance(), nullptr);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(TouchGetsThrough());
}

TEST_F(BScreenFade, FadeToBlackDuringAFadeStartsOverFromClear) {
    int first = 0;
    Fade::StartFadeToBlack(1.0f, false, [&first] { ++first; }, 1.0f);
    StepSeconds(0.5);
    EXPECT_GT(Alpha(), 0.4f);
    Fade::StartFadeToBlack(1.0f, false, [this] { ++ended; }, 1.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    StepFrames(2);
    EXPECT_LT(Alpha(), 0.05f) << "the first fade's tween no longer drives the sheet";
    EXPECT_NEAR(SecondsUntil(ended, 2.0), 1.0, 2.5 / 60.0);
    StepSeconds(1.0);
    EXPECT_EQ(first, 0);
}

TEST_F(BScreenFade, StopAllFadesEndsTheRunningFadeAndIsHarmlessWithoutOne) {
    Fade::StopAllFades();
    Fade::StartFadeToBlack(0.5f, false, [this] { ++ended; }, 1.0f);
    StepFrames(3);
    Fade::StopAllFades();
    StepSeconds(1.0);
    EXPECT_EQ(ended, 0);
}

TEST_F(BScreenFade, LoadingTextShowsOnlyOnFadesThatAskForIt) {
    const auto textAlpha = [] { return Fade::Instance()->loadingGraphics.front()->color.a; };
    Fade::StartFadeToBlack(0.5f, true, [this] { ++ended; }, 1.0f);
    StepSeconds(0.4);
    EXPECT_EQ(textAlpha(), 0.0f) << "hidden until the screen is black";
    // The text fades in once the screen is black, and only then does the callback run.
    EXPECT_NEAR(SecondsUntil(ended, 2.0) + 0.4, 0.5 + 0.2, 2.5 / 60.0);
    EXPECT_EQ(textAlpha(), 1.0f);

    Fade::StartFadeToBlack(0.5f, false, {}, 1.0f);
    EXPECT_EQ(textAlpha(), 0.0f);

    // Clearing with text: the text goes first, then the sheet.
    Fade::StartFadeToClear(0.5f, true, {}, 1.0f);
    StepSeconds(0.5 + 0.1);
    EXPECT_GT(textAlpha(), 0.0f);
    EXPECT_LT(textAlpha(), 1.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    StepSeconds(0.15);
    EXPECT_EQ(textAlpha(), 0.0f);
}

}  // namespace
