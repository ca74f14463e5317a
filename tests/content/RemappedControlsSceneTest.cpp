#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/battle/BAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/ControlBindings.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BPauseOverlay.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

using engine::Key;
using game::ControlBindings;
using game::GameAction;

class RemappedControlsSceneTest : public testing_support::GameplaySession {
protected:
    bool StepUntil(const std::function<bool()>& _condition, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_condition()) return true;
            StepFrame();
        }
        return _condition();
    }
    void Tap(Key _key) {
        engine::Input::PushKey(_key, true);
        StepFrame();
        engine::Input::PushKey(_key, false);
        StepFrame();
    }
};

TEST_F(RemappedControlsSceneTest, ARemappedKeyActsInBattleAndTheOldOneNoLonger) {
    app::SkipTutorialInSave();
    using game::BTutorialManager;
    BTutorialManager::ShownTimer = BTutorialManager::ShownStun = BTutorialManager::ShownCharacterSwap = true;
    BTutorialManager::ShownChargeAttackTutorial = BTutorialManager::ShownCounterAttackTutorial = true;
    // The player moved attack to L and pause to P in the controls panel.
    ASSERT_TRUE(ControlBindings::Rebind(GameAction::Attack, Key::L).bound);
    ASSERT_TRUE(ControlBindings::Rebind(GameAction::Back, Key::P).bound);
    // The bot walks to the first enemy; from there the test plays.
    game::AutoPlayer& bot = Play(1.0);
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
    engine::Destroy(&bot);
    // The bot plays with the bindings too: whatever it still holds goes up, and its blow lands.
    engine::Input::PushKey(Key::L, false);
    engine::Input::PushKey(Key::K, false);
    Step(1.0);
    game::BPlayerInput* input = game::BPlayerInput::Instance();
    ASSERT_NE(input, nullptr);
    game::BAgent* heroine = game::PlayerLeadAgent();
    ASSERT_NE(heroine, nullptr);
    ASSERT_TRUE(StepUntil([&] { return input->attackButton->IsInteractable() && heroine->CanAttack(); }, 5.0));

    game::BAgent* enemy = game::EnemyLeadAgent();
    ASSERT_NE(enemy, nullptr);
    const float health = enemy->Health();
    Tap(Key::J);
    Step(0.8);
    EXPECT_EQ(enemy->Health(), health) << "J is no longer the attack key";
    ASSERT_TRUE(StepUntil([&] { return heroine->CanAttack(); }, 3.0));
    Tap(Key::L);
    Step(0.8);
    EXPECT_LT(enemy->Health(), health) << "L attacks";

    // P pauses now; Escape, the device's back key, still does too.
    ASSERT_FALSE(game::BPauseOverlay::IsPaused);
    Tap(Key::P);
    EXPECT_TRUE(StepUntil([] { return game::BPauseOverlay::IsPaused; }, 1.0));
}

}  // namespace
