/*
 * Drives real battles frame by frame to check what happens when a fight changes midway or a blow
 * is guarded. Each test prepares a save, lets the bot reach the first enemy, destroys the bot and
 * then plays the fight itself through pushed keys and direct calls on the agents. Waiting is done
 * by stepping the world until a condition holds, so a check runs as soon as the game is ready for
 * it. Save data and difficulty tables must be in place before the session is started.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/difficulty/DifficultyContent.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderMath.h"
#include "engine/ui/Button.h"
#include "game/battle/BEnemyAI.h"
#include "game/battle/BFlyerAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BZipstreakAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/DifficultyTables.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

class BattleSceneTest : public testing_support::GameplaySession {
protected:
    // Steps frames until the condition holds, at most _seconds.
    bool StepUntil(const std::function<bool()>& _condition, double _seconds) {
        // The condition is asked before each step, so one that already holds costs no frame; 3.0
        // seconds allows at most 180 steps.
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_condition()) return true;
            Step(1.0 / 60.0);
        }
        // Asked once more, since the last step may be the one that made it true.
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
    // The fight has to leave battle here, or the later wait for InBattle would pass at once on the
    // old heroine's fight.
    EXPECT_EQ(game::BattleManager::CurrentGameState(), game::GameState::Limbo);
    const auto selectShown = [] {
        const game::BGirlSelectOverlay* overlay = game::BGirlSelectOverlay::Instance();
        return overlay && overlay->gameObject().ActiveInHierarchy();
    };
    ASSERT_TRUE(StepUntil(selectShown, 3.0));
    Step(1.0);
    // This handler is the one that brings in Zipstreak, as the cast below demands.
    game::BGirlSelectOverlay::Instance()->OnSelectNimette();
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 10.0));

    // The lead is fetched after the swap; the cast gives null if another kind of heroine still
    // leads.
    auto* zipstreak = dynamic_cast<game::BZipstreakAgent*>(game::PlayerLeadAgent());
    ASSERT_NE(zipstreak, nullptr) << "the state machine fights with the heroine swapped in";
    ASSERT_TRUE(StepUntil([&] { return input->attackButton->IsInteractable() && zipstreak->CanAttack(); }, 3.0));
    int strikes = 0;
    zipstreak->HandleSuccessfulAttack.Add([&] { ++strikes; });
    game::BAgent* enemy = game::EnemyLeadAgent();
    ASSERT_NE(enemy, nullptr);
    const float enemyHealth = enemy->Health();
    // One frame down and then up makes a single press; the 0.6 seconds after it give the blow time
    // to land.
    engine::Input::PushKey(engine::Key::J, true);
    Step(1.0 / 60.0);
    engine::Input::PushKey(engine::Key::J, false);
    Step(0.6);
    EXPECT_GE(strikes, 1) << "J did not reach the new heroine";
    EXPECT_LT(enemy->Health(), enemyHealth);
}

TEST_F(BattleSceneTest, ABlockedCoalShotBurstsOnTheShield) {
    // Every enemy of the island a flyer.
    game::DifficultyTables tables = content::BuildDifficultyTables();
    // A single entry with only squidWeight set replaces the whole list, and the cast of the enemy
    // lead below proves that it yields a flyer.
    tables.difficultyWeights = {game::EnemyWeight{.squidWeight = 1.0f}};
    ASSERT_TRUE(game::DifficultyTables::Install(tables));
    app::SkipTutorialInSave();
    // A player past every lesson: none stops the battle the test plays.
    using game::BTutorialManager;
    BTutorialManager::ShownTimer = BTutorialManager::ShownStun = BTutorialManager::ShownCharacterSwap = true;
    BTutorialManager::ShownChargeAttackTutorial = BTutorialManager::ShownCounterAttackTutorial = true;
    game::SaveLoadManager::Save();
    game::AutoPlayer& bot = Play(1.0);
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
    engine::Destroy(&bot);
    // The bot lets go of the keys it held as it goes, at the end of the frame.
    StepFrame();
    auto* flyer = dynamic_cast<game::BFlyerAgent*>(game::EnemyLeadAgent());
    ASSERT_NE(flyer, nullptr);
    // The test throws; the flyer's own decisions stop.
    for (game::BEnemyAIBase* ai : flyer->gameObject().GetComponents<game::BEnemyAIBase>()) world->Destroy(ai);
    // An attack begun before its AI was destroyed must end first, so that the health read next can
    // change only through the test's own shot.
    ASSERT_TRUE(StepUntil([&] { return !flyer->IsAttacking && flyer->CanAttack(); }, 5.0));
    game::BAgent* heroine = game::PlayerLeadAgent();
    const float health = heroine->Health();
    // K is never released, so the guard is still up when the shot arrives.
    engine::Input::PushKey(engine::Key::K, true);
    ASSERT_TRUE(StepUntil([&] { return heroine->IsBlocking() && heroine->ShieldEffect(); }, 2.0));
    Step(0.3);

    const engine::Vec2 from = flyer->SpawnPosition();
    flyer->DoBasicAttack();
    // Gives the first active burst or null. The world owns the object, so it is looked up afresh
    // after the wait.
    const auto burst = [this]() -> const engine::GameObject* {
        for (const std::unique_ptr<engine::GameObject>& object : world->Objects())
            if (object->name == "CoalImpactFX" && object->ActiveInHierarchy()) return object.get();
        return nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return burst() != nullptr; }, 3.0));
    const engine::Vec2 at = burst()->transform().GetPosition();
    const std::optional<engine::Rect> shield = engine::DrawnBounds(*heroine->ShieldEffect());
    ASSERT_TRUE(shield);
    // It burst on the shield's side that faces the flyer, within a frame's flight of its rim,
    // and the blow was taken on the guard.
    EXPECT_TRUE(shield->Contains(at)) << "burst at " << at.x << " with the shield from " << shield->x << " to "
                                      << shield->Max().x;
    // With a shield from x 0 to 2, the centre is 1 and the limit 1.6: the burst must lie in the
    // outer 40 percent of the half facing the flyer.
    EXPECT_GT(at.x, shield->Center().x + 0.6f * shield->width * 0.5f);
    EXPECT_LT(at.x, from.x);
    EXPECT_FLOAT_EQ(heroine->Health(), health);
}

}  // namespace
