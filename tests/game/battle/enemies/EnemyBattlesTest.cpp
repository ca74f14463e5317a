/*
 * Fights whole battles between template heroines and the enemy kinds, one round the heroine wins
 * and one she loses. NewRun resets world and progress, the fighters are spawned, one frame lets
 * them start, and StartBattle(false) opens the battle. Fight or Endure then steps the world until
 * the awaited state or a time limit. Meanwhile a listener on the state switch fills the states
 * list, which the tests compare with the full expected order. The enemy is driven by its own AI
 * throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/battle/EnemyTemplates.h"
#include "content/characters/CharacterContent.h"
#include "engine/core/Event.h"
#include "engine/scene/Templates.h"
#include "engine/services/Network.h"
#include "game/battle/BEnemyAI.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/world/BLootable.h"
#include "tests/support/BattleFixture.h"

namespace {

using game::Alien;
using game::BattleManager;
using game::GameState;
using game::PlayerManager;

// Whole battles with the real templates: a heroine from her template against each enemy kind's
// template, its AI fighting for itself, the heroine scripted.
class EnemyBattles : public testing_support::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        content::RegisterCharacters();
        content::battle::RegisterEnemies();
        // Repeats of the same state in a row are folded into one, so PreBattle, PreBattle, Battle
        // is kept as PreBattle, Battle and the expected lists hold real changes.
        stateToken = BattleManager::HandleStateSwitch.Add([this](GameState _state) {
            if (states.empty() || states.back() != _state) states.push_back(_state);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture goes, or
        // a later switch would call into a dead object.
        BattleManager::HandleStateSwitch.Remove(stateToken);
        characterChange.Reset();
        BattleFixture::TearDown();
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
    }

    // A fresh run with the heroines unlocked, the first of them active.
    void NewRun(std::vector<Alien> _heroines) {
        // The list must not be empty, since its first entry becomes the active heroine. Healing
        // comes after unlocking so that the new heroines are included, and states is cleared last
        // to drop switches reported during the reset.
        FreshWorld();
        BattleManager::StartNavigation();
        PlayerManager::ReplaceInstance(PlayerManager{});
        for (Alien heroine : _heroines) PlayerManager::UnlockGirl(heroine);
        PlayerManager::SetActiveGirl(_heroines.front());
        PlayerManager::HealAllGirls();
        PlayerManager::EnemiesDefeatedInRun = 0;
        states.clear();
    }

    game::BPlayerAgent* SpawnHeroine(Alien _alien) {
        // Any heroine other than Zipstreak gets Cinderjack's template, so a further one needs her
        // own path here.
        const std::string_view path = _alien == Alien::Zipstreak ? content::CharacterPaths::Zipstreak
                                                                 : content::CharacterPaths::Cinderjack;
        engine::GameObject* body = engine::Templates::Instantiate(std::string(path));
        body->transform().SetPosition({-500.0f, -320.0f});
        return body->GetComponent<game::BPlayerAgent>();
    }
    game::BEnemyAgent* SpawnEnemy(const std::string& _kind) {
        engine::GameObject* body = engine::Templates::Instantiate(content::battle::EnemyTemplatePath(_kind));
        body->transform().SetPosition({500.0f, 0.0f});
        return body->GetComponent<game::BEnemyAgent>();
    }

    // The heroine fights: she strikes whenever she may and has stamina to spare.
    void Fight(double _seconds, const std::function<bool()>& _over) {
        for (int frame = 0; frame < static_cast<int>(_seconds / Frame) && !_over(); ++frame) {
            // The lead is looked up afresh each frame, as she may be missing or replaced; the cast
            // then gives null and the frame just passes. The stamina limit keeps a reserve, so
            // striking does not run her dry.
            if (auto* heroine = dynamic_cast<game::BPlayerAgent*>(BattleManager::PlayerPartyLead()))
                if (BattleManager::InBattle() && heroine->CanAttack() && heroine->Stamina > 10.0f) {
                    heroine->OnAttackPressed();
                    heroine->OnAttackReleased();
                }
            StepFrames(1);
        }
    }
    // The heroine stands still and lets the enemy do its work.
    void Endure(double _seconds, const std::function<bool()>& _over) {
        // The condition is tested before each frame, so nothing is stepped once it holds. Running
        // out of time is not reported here; the caller has to check the state afterwards.
        for (int frame = 0; frame < static_cast<int>(_seconds / Frame) && !_over(); ++frame) StepFrames(1);
    }

    static const char* const Kinds[];
    std::vector<GameState> states;
    engine::EventToken stateToken = 0;
    engine::ScopedConnection characterChange;
};

const char* const EnemyBattles::Kinds[] = {"Scuba", "Tank", "Spinner", "Driller", "Squid", "Viduri", "TutorialScuba"};

TEST_F(EnemyBattles, EveryKindFallsToTheHeroineAndLeavesItsLoot) {
    for (const char* kind : Kinds) {
        SCOPED_TRACE(kind);
        NewRun({Alien::Cinderjack});
        game::BDebugOverlay::Invincible = true;
        SpawnHeroine(Alien::Cinderjack);
        game::BEnemyAgent* enemy = SpawnEnemy(kind);
        // The agent component is gone from the body by the time of the loot checks, so from there
        // on the test uses this reference and not the enemy pointer.
        const engine::Ref<engine::GameObject> body(&enemy->gameObject());
        const bool viduri = std::string(kind) == "Viduri";
        StepFrames(1);
        BattleManager::StartBattle(false);

        // The walk back to the room's centre that ends in Navigation is the navigation party's.
        Fight(240.0, [&] { return BattleManager::CurrentGameState() == GameState::PostBattle; });
        ASSERT_EQ(BattleManager::CurrentGameState(), GameState::PostBattle);
        // NewRun emptied the list, so it starts with this battle's own PreBattle.
        EXPECT_EQ(states, (std::vector<GameState>{GameState::PreBattle, GameState::Battle, GameState::PostBattle}));
        EXPECT_EQ(PlayerManager::EnemiesDefeatedInRun, 1);

        // The body's shadow fades for 0.5 s, then the body is loot (Viduri's goes with its death clip).
        StepSeconds(3.0);
        const auto loot = world->FindObjectsOfType<game::BLootable>();
        if (viduri) {
            EXPECT_FALSE(body);
            EXPECT_TRUE(loot.empty());
        } else {
            ASSERT_TRUE(body);
            ASSERT_EQ(loot.size(), 1u);
            EXPECT_EQ(&loot[0]->gameObject(), body.Get());
            EXPECT_EQ(body->GetComponent<game::BEnemyAgent>(), nullptr);
            EXPECT_EQ(body->GetComponent<game::BEnemyAIBase>(), nullptr);
        }
    }
}

TEST_F(EnemyBattles, EveryKindBeatsTwoHeroinesThroughTheHandOverToTheEndOfTheRun) {
    for (const char* kind : Kinds) {
        SCOPED_TRACE(kind);
        NewRun({Alien::Cinderjack, Alien::Zipstreak});
        // Weakened heroines, so that a few blows decide it.
        PlayerManager::CinderjackHealth = 4.0f;
        // Set after NewRun, whose HealAllGirls would otherwise fill the health up again, and
        // before the first heroine is spawned.
        PlayerManager::ZipstreakHealth = 4.0f;
        game::BPlayerAgent* first = SpawnHeroine(Alien::Cinderjack);
        engine::Ref<engine::GameObject> outgoing(&first->gameObject());
        // What the navigation party does when the active heroine changes: the next one takes her place.
        characterChange = engine::ScopedConnection(PlayerManager::HandleCharacterChange, [this, &outgoing](Alien _next) {
            // Attached after NewRun, so choosing the active heroine there spawns nobody. The
            // reference gives null if the outgoing body has already been destroyed, and then there
            // is nothing left to remove.
            if (engine::GameObject* old = outgoing.Get()) world->Destroy(old);
            SpawnHeroine(_next);
        });
        game::BEnemyAgent* enemy = SpawnEnemy(kind);
        StepFrames(1);
        BattleManager::StartBattle(false);

        Endure(240.0, [] { return BattleManager::CurrentGameState() == GameState::GameOver; });
        ASSERT_EQ(BattleManager::CurrentGameState(), GameState::GameOver);
        // The first defeat leads through Limbo into a second PreBattle and Battle for the next
        // heroine. The second defeat leaves nobody to follow, so PostBattle and GameOver close the
        // run.
        EXPECT_EQ(states, (std::vector<GameState>{GameState::PreBattle, GameState::Battle, GameState::Limbo,
                                                  GameState::PreBattle, GameState::Battle, GameState::PostBattle,
                                                  GameState::GameOver}));
        EXPECT_TRUE(PlayerManager::AreAllGirlsDead());
        EXPECT_FALSE(enemy->IsDead());
        EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Zipstreak);
        // The handler refers to this round's local outgoing, so it must be dropped before the
        // round ends. If an assertion leaves the test earlier, TearDown drops it.
        characterChange.Reset();
    }
}

}  // namespace
