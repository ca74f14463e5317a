#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/BAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BWorldMapDragger.h"
#include "platform/sdl/SdlEventMapper.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/VirtualGamepad.h"

namespace {

using testing_support::VirtualGamepad;

// The island played with a gamepad only, its events going through SDL and the window host's
// mapper into the game, one frame at a time.
class GamepadSceneTest : public testing_support::GameplaySession {
protected:
    void Frame() {
        VirtualGamepad::Pump(mapper);
        StepFrame();
    }
    bool FramesUntil(const std::function<bool()>& _condition, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_condition()) return true;
            Frame();
        }
        return _condition();
    }
    void Tap(SDL_GameControllerButton _button) {
        pad.Press(_button, true);
        Frame();
        pad.Press(_button, false);
        Frame();
    }

    testing_support::GamepadSubsystem sdl;
    platform::SdlEventMapper mapper;
    VirtualGamepad pad;
};

TEST_F(GamepadSceneTest, TheDpadMovesOnTheSouthButtonStrikesAndTheEastButtonBlocks) {
    ASSERT_TRUE(sdl.ok && pad.Plugged()) << SDL_GetError();
    app::SkipTutorialInSave();
    // The later lessons have a test of their own (PadOnlyPlayTest); this run is about the pad's buttons.
    game::BTutorialManager::ShownTimer = game::BTutorialManager::ShownStun = true;
    game::BTutorialManager::ShownChargeAttackTutorial = game::BTutorialManager::ShownCounterAttackTutorial = true;
    game::BTutorialManager::ShownCharacterSwap = true;
    game::SaveLoadManager::Save();
    const auto canMove = [] {
        const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
        return dragger && dragger->IsMovingAllowed() && !dragger->InMotion() && dragger->CurrentRoom && dragger->CurrentRoom->Right;
    };
    // The bot picks the heroine; from where she first stands, the pad plays.
    ASSERT_TRUE(StartGameplay());
    ASSERT_TRUE(FramesUntil(canMove, 20.0));
    engine::Destroy(bot.Get());

    // Right on the d-pad walks on, room after room, until a battle starts.
    const std::uint32_t start = game::PlayerManager::GlobalProgress();
    while (!game::BattleManager::InBattle() && game::PlayerManager::GlobalProgress() < start + 12) {
        ASSERT_TRUE(FramesUntil([&] { return canMove() || game::BattleManager::InBattle(); }, 20.0)) << "the heroine never stood still";
        if (game::BattleManager::InBattle()) break;
        const std::uint32_t before = game::PlayerManager::GlobalProgress();
        Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        ASSERT_TRUE(FramesUntil([&] { return game::PlayerManager::GlobalProgress() > before; }, 10.0)) << "d-pad right did not move on";
    }
    ASSERT_GT(game::PlayerManager::GlobalProgress(), start);
    ASSERT_TRUE(FramesUntil([] { return game::BattleManager::InBattle(); }, 30.0));

    game::BPlayerInput* input = game::BPlayerInput::Instance();
    ASSERT_NE(input, nullptr);
    game::BAgent* heroine = game::PlayerLeadAgent();
    game::BAgent* enemy = game::EnemyLeadAgent();
    ASSERT_TRUE(heroine && enemy);
    ASSERT_TRUE(FramesUntil([&] { return input->attackButton->IsInteractable() && heroine->CanAttack(); }, 5.0));
    const float enemyHealth = enemy->Health();
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(FramesUntil([&] { return enemy->Health() < enemyHealth; }, 1.0)) << "the south button did not strike";

    ASSERT_TRUE(FramesUntil([&] { return !heroine->IsAttacking; }, 3.0));
    pad.Press(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(FramesUntil([&] { return heroine->IsBlocking(); }, 2.0)) << "the east button did not block";
    pad.Press(SDL_CONTROLLER_BUTTON_B, false);
    Frame();
}

}  // namespace
