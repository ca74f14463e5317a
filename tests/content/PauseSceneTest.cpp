#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "game/app/GameStatics.h"
#include "game/core/BattleManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/BAudioManager.h"
#include "src/AppBoot.h"
#include "tests/content/MenuScene.h"

namespace {

using game::BPauseOverlay;

// The bot plays the island until a battle is on, then the test takes over. The one-time lessons
// are all seen, so none holds the game meanwhile.
class PauseScene : public testing_support::MenuScene {
protected:
    void SetUp() override {
        using game::BTutorialManager;
        app::SkipTutorialInSave();
        BTutorialManager::ShownCharacterSwap = BTutorialManager::ShownTimer = BTutorialManager::ShownStun = true;
        BTutorialManager::ShownChargeAttackTutorial = BTutorialManager::ShownCounterAttackTutorial = true;
        game::SaveLoadManager::Save();
        ASSERT_TRUE(StartGameplay());
        ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
        // The bot leaves the screen to the test from here on.
        world->Destroy(bot.Get());
        StepFrame();
        loaded.clear();
    }
    bool Paused() const { return BPauseOverlay::IsPaused; }
    // A fresh island takes no pause while its opening plays: the player taps again.
    void PauseWithTheHudButton() {
        for (int attempt = 0; attempt < 10 && !Paused(); ++attempt) {
            Tap("Pause Button");
            Step(0.5);
        }
        Step(0.3);
        ASSERT_TRUE(Paused());
    }
    std::vector<std::string> loaded;
    engine::ScopedConnection watch{engine::SceneManager::SceneLoaded(),
                                   [this](const std::string& _scene) { loaded.push_back(_scene); }};
};

TEST_F(PauseScene, PauseStopsGameTimeUntilResumed) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "HUD button");
        if (byBackKey) {
            PressBack();
            Step(0.8);
        } else {
            PauseWithTheHudButton();
        }
        ASSERT_TRUE(Paused());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        const double gameTime = engine::Time::GameTime();
        Step(2.0);
        EXPECT_DOUBLE_EQ(engine::Time::GameTime(), gameTime) << "nothing moves while paused";
        EXPECT_TRUE(game::BattleManager::InBattle());

        // Back again resumes: the panel slides out and the game runs on.
        PressBack();
        Step(1.2);
        EXPECT_FALSE(Paused());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_GT(engine::Time::GameTime(), gameTime);
    }
}

TEST_F(PauseScene, BackWithTheRestartDialogOpenCancelsTheDialogOnlyAndTheButtonsWorkAgain) {
    PauseWithTheHudButton();
    Tap("Restart Button");
    EXPECT_EQ(AwaitDialog(), "Pause/RestartHeader");
    PressBack();
    Step(0.8);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(Paused()) << "the pause overlay stays";
    // Cancelled: the pause buttons take taps again.
    Tap("Quit Button");
    EXPECT_EQ(AwaitDialog(), "Pause/ExitHeader");
    Answer(false);
    EXPECT_TRUE(Paused());
    Tap("Resume Button");
    Step(1.2);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(loaded.empty());
}

TEST_F(PauseScene, RestartAndQuitConfirmedLeaveForANewRunOrTheWorkbench) {
    struct Case {
        const char* button;
        const char* header;
        const char* scene;
    };
    // Restart first: the new run is where quit is tried.
    for (const Case& c : {Case{"Restart Button", "Pause/RestartHeader", "Gameplay"},
                          Case{"Quit Button", "Pause/ExitHeader", "Upgrade"}}) {
        SCOPED_TRACE(c.button);
        loaded.clear();
        PauseWithTheHudButton();
        Tap(c.button);
        EXPECT_EQ(AwaitDialog(), c.header);
        Answer(true);
        EXPECT_TRUE(StepUntil([&] { return loaded.size() == 2; }, 6.0));
        EXPECT_EQ(loaded, (std::vector<std::string>{"empty-debug", c.scene}));
        EXPECT_FALSE(Paused());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        if (engine::SceneManager::ActiveSceneName() == "Gameplay") Step(3.0);
    }
}

TEST_F(PauseScene, MuteFromThePauseOverlayHoldsInTheNextRunAndAfterARestartOfTheApp) {
    PauseWithTheHudButton();
    Tap("Music Button");
    EXPECT_TRUE(game::BAudioManager::MusicMuted);
    Tap("Restart Button");
    AwaitDialog();
    Answer(true);
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2; }, 6.0));
    EXPECT_TRUE(game::BAudioManager::MusicMuted);
    game::GameStatics::ResetAll();
    game::SaveLoadManager::Load();
    EXPECT_TRUE(game::BAudioManager::MusicMuted);
}

// A tester's way in: the pause panel's debug button opens the in-game panel over the paused
// battle, and a switch tapped there bends the game.
TEST_F(PauseScene, TheDebugButtonOpensTheInGamePanelWhoseSwitchesWork) {
    PauseWithTheHudButton();
    Tap("Debug Button");
    Step(0.6);
    ASSERT_NE(game::BDebugOverlay::Current(), nullptr);
    ASSERT_FALSE(game::BDebugOverlay::Invincible);
    Tap("Debug/Invincible");
    EXPECT_TRUE(game::BDebugOverlay::Invincible);
}

}  // namespace
