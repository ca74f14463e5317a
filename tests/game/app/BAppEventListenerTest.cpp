#include "game/app/BAppEventListener.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/app/AdMob.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/Utilities.h"
#include "game/world/BWorldMapDragger.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/SaveCountingStore.h"

namespace {

using game::GameState;

// A battle under way with the pause overlay in its scene: going to the background pauses it.
// Each case changes one thing from there.
TEST(BAppEventListener, PausesInTheBackgroundOnlyDuringARunThatCanBePaused) {
    const struct {
        const char* name;
        std::function<void()> change;
        bool pauses;
    } cases[] = {
        {"a battle", [] {}, true},
        {"walking between rooms", [] { game::BattleManager::SetCurrentGameState(GameState::Navigation); }, true},
        {"an advert plays", [] { game::AdMob::isPlaying = true; }, false},
        {"the renderers are off for an advert", [] { game::Utilities::WatchingAd = true; }, false},
        {"the island's opening", [] { game::BWorldMapDragger::ScreenHidden = true; }, false},
        {"the heroines are down", [] { game::BattleManager::SetCurrentGameState(GameState::GameOver); }, false},
        {"a heroine hands over", [] { game::BattleManager::SetCurrentGameState(GameState::Limbo); }, false},
        {"the time has run out", [] { game::BTimerHUD::TimerRunOut = true; }, false},
        {"already paused", [] { game::BPauseOverlay::IsPaused = true; }, false},
        {"no heroine unlocked yet", [] { game::PlayerManager::ReplaceInstance(game::PlayerManager()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::SaveCountingStore store;
        engine::World world;
        world.CreateObject("Pause")->AddComponent<game::BPauseOverlay>();
        game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
        game::BattleManager::SetCurrentGameState(GameState::Battle);
        c.change();
        EXPECT_EQ(game::BAppEventListener::ShouldPauseInBackground(), c.pauses);
    }
    testing_support::SaveCountingStore store;
    engine::World world;
    game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    game::BattleManager::SetCurrentGameState(GameState::Battle);
    EXPECT_FALSE(game::BAppEventListener::ShouldPauseInBackground()) << "a scene without a pause overlay";
}

class BAppEventListenerInTheGame : public testing_support::GameplaySession {};

TEST_F(BAppEventListenerInTheGame, TheGameplaySceneCanBePausedInABattleButNotDuringItsOpening) {
    ASSERT_TRUE(StartGameplay());
    StepFrame();
    EXPECT_TRUE(game::BWorldMapDragger::ScreenHidden);
    EXPECT_FALSE(game::BAppEventListener::ShouldPauseInBackground()) << "the island is still opening";
    for (int frame = 0; frame < 60 * 90 && !game::BattleManager::InBattle(); ++frame) StepFrame();
    ASSERT_TRUE(game::BattleManager::InBattle()) << "the bot finds a battle";
    EXPECT_TRUE(game::BAppEventListener::ShouldPauseInBackground());
}

}  // namespace
