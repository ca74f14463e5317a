#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/store/Paths.h"
#include "engine/time/Clock.h"
#include "game/battle/BCinderjackAgent.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/world/BCurrencyPool.h"
#include "tests/game/battle/agents/AgentTestKinds.h"
#include "tests/game/battle/heroines/HeroineFixture.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/SeededDraws.h"

namespace mod_tests {

using game::ModType;
using testing_support::Any;
using testing_support::DrawIn;
using testing_support::SeedSoNextDrawsFall;

// A battle between the real Cinderjack, who puts on the mods of the progress's slots as she does
// in the game, and a test enemy (30 health and stamina, attack 4) whose AI waits. The gameplay
// scene's templates are registered and a currency pool is present, so thrown coins land.
class ModFixture : public testing_support::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The registries and texts outlive the tests; the sounds take a while to make.
        static const bool registered = [] {
            content::RegisterAll();
            engine::Localization::Current().LoadDirectory(engine::Paths::ContentDirectory() / "text");
            return true;
        }();
        static_cast<void>(registered);
        game::BTutorialManager::ShownChargeAttackTutorial = true;
    }
    void TearDown() override {
        engine::Clock::SetFake(std::nullopt);
        BattleFixture::TearDown();
    }

    // Unlocks the mods at _level and equips them, the first in slot 1, the second in slot 2.
    static void Equip(std::initializer_list<ModType> _mods, int _level) {
        game::PlayerManager::ReplaceInstance(game::PlayerManager{});
        for (const ModType mod : _mods) {
            game::PlayerManager::UnlockMod(mod);
            for (int i = 0; i < _level; ++i) game::PlayerManager::UpgradeMod(mod);
        }
        const auto* mod = _mods.begin();
        if (mod != _mods.end()) game::PlayerManager::EquipModSlot1(*mod++);
        if (mod != _mods.end()) game::PlayerManager::EquipModSlot2(*mod);
    }

    // A fresh world with the heroine wearing _mods at _level and the enemy, in Battle: the mods
    // have read their level and joined the battle.
    void Build(std::initializer_list<ModType> _mods, int _level, float _enemyHealthStat = 2.0f) {
        FreshWorld();
        // Each case walks into its own battle.
        game::BattleManager::StartNavigation();
        Equip(_mods, _level);
        world->CreateObject("Currency Pool")->AddComponent<game::BCurrencyPool>();
        game::PlayerManager::HealAllGirls();
        engine::GameObject* root =
            testing_support::MakeRiggedObject(*world, "Heroine", heroine_tests::HeroineClips(), {-300.0f, 0.0f});
        heroine = root->AddComponent<game::BCinderjackAgent>();
        enemy = &AddAgent<agent_kinds::TestEnemy>("Enemy", testing_support::AgentCoreClips(), {300.0f, 0.0f});
        enemy->tuning.health = _enemyHealthStat;
        enemy->gameObject().AddComponent<agent_kinds::TestEnemyAI>()->PauseAI = true;
        StartBattle();
        StepFrames(1);
    }

    template <class Mod>
    Mod* Worn() const {
        return heroine ? heroine->gameObject().GetComponent<Mod>() : nullptr;
    }

    // The heroine's hit on the enemy, delivered at once (a raw packet: _damage is the damage).
    void HitEnemy(float _damage) const {
        game::BattleManager::AttackOpponent(
            std::make_shared<game::AttackPacket>(engine::Ref<game::BattleCombatant>(heroine), -1.0f, _damage, false));
    }
    // The enemy's hit on the heroine.
    void HitHeroine(float _damage) const {
        game::BattleManager::AttackOpponent(
            std::make_shared<game::AttackPacket>(engine::Ref<game::BattleCombatant>(enemy), -1.0f, _damage, false));
    }

    // Pickups of kind T lying in the world.
    template <class T>
    int Count() const {
        return static_cast<int>(world->FindObjectsOfType<T>().size());
    }

    game::BCinderjackAgent* heroine = nullptr;
    agent_kinds::TestEnemy* enemy = nullptr;
};

}  // namespace mod_tests
