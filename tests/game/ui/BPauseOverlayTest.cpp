#include "game/ui/BPauseOverlay.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BPlayerNavParty.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using game::BPauseOverlay;

class BPauseOverlayTest : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        pause = world->CreateObject("Pause Overlay")->AddComponent<BPauseOverlay>();
        StepFrames(1);
    }
    void TearDown() override {
        game::BPlayerNavParty::InTovinAnimTransition = false;
        game::BTutorialManager::AllowedToPause = true;
        OverlayScene::TearDown();
    }
    BPauseOverlay* pause = nullptr;
};

TEST_F(BPauseOverlayTest, HidesBeforeItsFirstFrameWithoutStoppingTheGame) {
    EXPECT_FALSE(pause->gameObject().ActiveSelf());
    EXPECT_EQ(BPauseOverlay::Instance(), pause) << "the scene can still be paused";
    EXPECT_FALSE(BPauseOverlay::IsPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BPauseOverlayTest, PauseIsRefusedDuringTheScreenTransitionAndWhileTheTutorialForbidsIt) {
    const struct {
        const char* name;
        bool transition;
        bool allowed;
        bool pauses;
    } cases[] = {{"free", false, true, true}, {"screen transition", true, true, false}, {"tutorial", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::BPlayerNavParty::InTovinAnimTransition = c.transition;
        game::BTutorialManager::AllowedToPause = c.allowed;
        pause->Pause();
        StepFrames(1);
        EXPECT_EQ(BPauseOverlay::IsPaused, c.pauses);
        EXPECT_EQ(engine::Time::TimeScale(), c.pauses ? 0.0f : 1.0f);
        // Hidden again: the game runs on.
        pause->gameObject().SetActive(false);
        EXPECT_FALSE(BPauseOverlay::IsPaused);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST_F(BPauseOverlayTest, DestroyedWhilePausedGivesTheGameItsTimeBack) {
    pause->Pause();
    StepFrames(1);
    ASSERT_TRUE(BPauseOverlay::IsPaused);
    world->Destroy(&pause->gameObject());
    StepFrames(1);
    EXPECT_EQ(BPauseOverlay::Instance(), nullptr);
    EXPECT_FALSE(BPauseOverlay::IsPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
