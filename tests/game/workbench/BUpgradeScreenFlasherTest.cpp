#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UIImage.h"
#include "game/workbench/BUpgradeScreenFlasher.h"

namespace {

using game::BUpgradeScreenFlasher;

// Whatever a caller asks, a flash cycle (white plus clear) is never shorter than a third of a
// second; a request slow enough keeps its own times.
TEST(BUpgradeScreenFlasher, FlashRequestsAreSlowedToAtMostThreeFlashesASecond) {
    const struct {
        float interval, whiteOn, on, off;
    } cases[] = {
        {0.05f, -1.0f, 1.0f / 6.0f, 1.0f / 6.0f},  // the promotion's request: ten a second asked
        {0.05f, 0.15f, 0.25f, 1.0f / 12.0f},       // the proportion of white stays
        {0.2f, 0.3f, 0.3f, 0.2f},                  // slow enough already
        {0.0f, 0.0f, 1.0f / 6.0f, 1.0f / 6.0f},    // nothing asked: still a slow flash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.interval << " / " << c.whiteOn);
        const BUpgradeScreenFlasher::FlashTimes times = BUpgradeScreenFlasher::CappedFlash(c.interval, c.whiteOn);
        EXPECT_NEAR(times.on, c.on, 1e-4f);
        EXPECT_NEAR(times.off, c.off, 1e-4f);
        EXPECT_GE(times.on + times.off, 1.0f / BUpgradeScreenFlasher::MaxFlashesPerSecond - 1e-4f);
    }
}

// The white that shows on screen: counted over a second of frames, it turns on at most three times.
TEST(BUpgradeScreenFlasher, TheRunningFlashTurnsWhiteAtMostThreeTimesInASecondAndEndsSwitchedOff) {
    engine::World world;
    engine::GameObject* root = world.CreateObject("Flasher");
    engine::GameObject* white = world.CreateObject("White", &root->transform());
    auto* image = white->AddComponent<engine::UIImage>();
    white->SetActive(false);
    auto* flasher = root->AddComponent<BUpgradeScreenFlasher>();
    flasher->flashImage = image;
    flasher->FlashWhite(1.0f, 0.05f);
    int turnedWhite = 0;
    bool wasWhite = false;
    for (int frame = 0; frame < 70; ++frame) {
        world.Step(1.0 / 60.0);
        const bool isWhite = white->ActiveSelf() && image->color.a > 0.5f;
        if (isWhite && !wasWhite) ++turnedWhite;
        wasWhite = isWhite;
    }
    EXPECT_GE(turnedWhite, 2);
    EXPECT_LE(turnedWhite, 3);
    EXPECT_FALSE(white->ActiveSelf());
}

}  // namespace
