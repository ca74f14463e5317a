#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BZipstreakAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

class BattleSceneTest : public testing_support::GameplaySession {
protected:
    // Steps frames until the condition holds, at most _seconds.
    bool StepUntil(const std::function<bool()>& _condition, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_condition()) return true;
            Step(1.0 / 60.0);
        }
        return _condition();
    }
};

TEST_F(BattleSceneTest, HeroineSwappedInMidBattleFightsWithTheSameControls) {
    app::SkipTutorialInSave();
    game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    game::PlayerManager::UnlockGirl(game::Alien::Zipstreak);
    game::PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
    game::SaveLoadManager::Save();
    // The bot walks to the first enemy; from there the test plays.
    game::AutoPlayer& bot = Play(1.0);
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
    engine::Destroy(&bot);
    Step(0.5);

    game::BPlayerInput* input = game::BPlayerInput::Instance();
    ASSERT_NE(input, nullptr);
    input->LaunchGirlSelectOverlay();
    EXPECT_EQ(game::BattleManager::CurrentGameState(), game::GameState::Limbo);
    const auto selectShown = [] {
        const game::BGirlSelectOverlay* overlay = game::BGirlSelectOverlay::Instance();
        return overlay && overlay->gameObject().ActiveInHierarchy();
    };
    ASSERT_TRUE(StepUntil(selectShown, 3.0));
    Step(1.0);
    game::BGirlSelectOverlay::Instance()->OnSelectNimette();
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 10.0));

    auto* zipstreak = dynamic_cast<game::BZipstreakAgent*>(game::PlayerLeadAgent());
    ASSERT_NE(zipstreak, nullptr) << "the state machine fights with the heroine swapped in";
    ASSERT_TRUE(StepUntil([&] { return input->attackButton->IsInteractable() && zipstreak->CanAttack(); }, 3.0));
    int strikes = 0;
    zipstreak->HandleSuccessfulAttack.Add([&] { ++strikes; });
    game::BAgent* enemy = game::EnemyLeadAgent();
    ASSERT_NE(enemy, nullptr);
    const float enemyHealth = enemy->Health();
    engine::Input::PushKey(engine::Key::J, true);
    Step(1.0 / 60.0);
    engine::Input::PushKey(engine::Key::J, false);
    Step(0.6);
    EXPECT_GE(strikes, 1) << "J did not reach the new heroine";
    EXPECT_LT(enemy->Health(), enemyHealth);
}

}  // namespace
