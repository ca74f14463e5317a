/*
 * Makes a character flash and follows the blink flag on its drawn pieces through time.
 * AddBlinkForDuration puts a blinker on the mesh object, or restarts the one already there, and
 * the blinker flips the flag on the object and its children every half period. However a blink
 * ends, by its duration, by Stop, by being switched off or by being destroyed, the flag has to be
 * cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/BCharacterBlinker.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::BCharacterBlinker;

// A character: a mesh object with two drawn pieces, one on a child bone.
class BCharacterBlinkerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        mesh = world->CreateObject("Mesh");
        body = mesh->AddComponent<engine::ShapeRenderer>();
        arm = world->CreateObject("Arm", &mesh->transform())->AddComponent<engine::ShapeRenderer>();
        StepFrames(1);
    }

    engine::GameObject* mesh = nullptr;
    engine::ShapeRenderer* body = nullptr;
    engine::ShapeRenderer* arm = nullptr;
};

TEST_F(BCharacterBlinkerTest, TogglesEveryHalfPeriodFromTheStartAndEndsOffOnTheToggleThatReachesTheDuration) {
    const double start = engine::Time::GameTime();
    BCharacterBlinker* blinker = BCharacterBlinker::AddBlinkForDuration(*mesh, 0.3f, 0.15f);
    ASSERT_NE(blinker, nullptr);
    EXPECT_TRUE(body->blink) << "the first toggle comes at once";
    EXPECT_TRUE(arm->blink) << "every piece of the character flashes";
    // Toggles are due at 0, 0.075, 0.15 and 0.225 s; the fourth brings the timer to 0.3 s and ends it off.
    for (int frame = 1; frame <= 30; ++frame) {
        StepFrames(1);
        const double t = engine::Time::GameTime() - start;
        // Counts the toggles due so far, and an odd count means the flag is on. At 0.1 s those of
        // 0 and 0.075 s have passed, so it is off. The tiny margin absorbs rounding when a frame
        // falls right on a toggle.
        int toggles = 0;
        for (int k = 0; k < 4; ++k)
            if (0.075 * k <= t + 1e-9) ++toggles;
        SCOPED_TRACE(frame);
        EXPECT_EQ(body->blink, toggles % 2 == 1);
        EXPECT_EQ(arm->blink, body->blink);
        EXPECT_EQ(blinker->IsBlinking(), toggles < 4);
    }
    EXPECT_FLOAT_EQ(blinker->timer, 0.3f);
}

TEST_F(BCharacterBlinkerTest, MinusOneBlinksUntilStopped) {
    BCharacterBlinker* blinker = BCharacterBlinker::AddBlinkForDuration(*mesh, BCharacterBlinker::UntilStopped, 0.2f);
    ASSERT_NE(blinker, nullptr);
    int changes = 0;
    bool last = body->blink;
    for (int frame = 0; frame < 300; ++frame) {
        StepFrames(1);
        // Counts changes between frames and not the blinker's own bookkeeping, so a toggle that
        // failed to reach the renderer would be missed here.
        if (body->blink != last) ++changes;
        last = body->blink;
    }
    EXPECT_TRUE(blinker->IsBlinking());
    // Five seconds at a toggle every 0.1 s.
    EXPECT_NEAR(changes, 50, 1);
    blinker->Stop();
    EXPECT_FALSE(body->blink);
    EXPECT_FALSE(blinker->IsBlinking());
    // Waits through several half periods to show that Stop left no toggle pending.
    StepSeconds(0.5);
    EXPECT_FALSE(body->blink);
}

TEST_F(BCharacterBlinkerTest, ABlinkerIsReusedAndLeavesTheFlagClearedWhenItGoes) {
    BCharacterBlinker* first = BCharacterBlinker::AddBlinkForDuration(*mesh, BCharacterBlinker::UntilStopped, 0.2f);
    // With a period of 0.2 s the toggles fall at 0 and 0.1 s, so at 0.15 s the flag is off and the
    // restart below is visible.
    StepSeconds(0.15);
    ASSERT_FALSE(body->blink);
    // A new blink restarts from on, on the same blinker.
    BCharacterBlinker* second = BCharacterBlinker::AddBlinkForDuration(*mesh, 1.0f, 0.5f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(mesh->GetComponents<BCharacterBlinker>().size(), 1u);
    EXPECT_TRUE(body->blink);
    EXPECT_FLOAT_EQ(second->duration, 1.0f);

    // Switched off mid-blink, then destroyed: the character is never left white.
    mesh->SetActive(false);
    EXPECT_FALSE(body->blink);
    mesh->SetActive(true);
    BCharacterBlinker::AddBlinkForDuration(*mesh, BCharacterBlinker::UntilStopped, 0.2f);
    ASSERT_TRUE(body->blink);
    // Destroyed while the flag is on, a separate way out from being switched off.
    world->Destroy(second);
    StepFrames(1);
    EXPECT_FALSE(body->blink);

    engine::GameObject* bare = world->CreateObject("Bare");
    // An object with nothing drawn has nothing to flash, so it gets null and no component is left
    // behind on it.
    EXPECT_EQ(BCharacterBlinker::AddBlinkForDuration(*bare, 1.0f, 0.2f), nullptr);
    EXPECT_EQ(bare->GetComponent<BCharacterBlinker>(), nullptr);
}

}  // namespace
