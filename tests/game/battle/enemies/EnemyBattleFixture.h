#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/BAgent.h"
#include "game/battle/BEnemyAgent.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/AgentRig.h"
#include "tests/support/BattleFixture.h"

namespace enemy_tests {

using testing_support::RigClip;

// One packet as the heroine saw it arrive.
struct Arrival {
    std::shared_ptr<game::AttackPacket> packet;
    double gameTime = 0.0;
    // Whether she still had one pending, so this one was lost.
    bool lost = false;
};

// A heroine agent with plain stats that writes down every packet the state machine delivers.
class TestHeroine : public game::BAgent {
public:
    bool IsHeroine() const override { return true; }
    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket> _packet) override {
        arrivals.push_back({_packet, engine::Time::GameTime(), HasPendingPacket()});
        BAgent::SetTakeDamagePacket(std::move(_packet));
    }
    float ImageHeight() const override { return 300.0f; }
    // Holds every packet pending, as an attack in progress would.
    void HoldPackets() { IsAttacking = true; }
    // Empties her stamina, which stuns her.
    void Exhaust() { decreaseStaminaByValue(Stamina); }

    std::vector<Arrival> arrivals;

protected:
    // A heroine's health lives in the progress record; this one simply starts full.
    void Start() override {
        SetHealth(MaxHealth());
        BAgent::Start();
    }
    float baseHealthStat() const override { return 30.0f; }
    float baseStaminaStat() const override { return 10.0f; }
    float baseAttackStat() const override { return 3.0f; }
    float baseShieldStat() const override { return 2.0f; }
    float attack1Power() const override { return 1.0f; }
    float attackCooldownTime() const override { return 0.5f; }
};

// The clips every enemy rig of these tests has besides its attacks.
inline std::vector<RigClip> ReactionClips() {
    return {{"Idle", 1.0f, {}},        {"TakeHitNormal", 0.3f, {}}, {"TakeHitBlock", 0.3f, {}}, {"TakeHitEnd", 0.2f, {}},
            {"BlockEnter", 0.2f, {}},  {"Block", 1.0f, {}},         {"BlockExit", 0.2f, {}},    {"StunEnter", 0.2f, {}},
            {"Stun", 1.0f, {}},        {"StunExit", 0.3f, {}},      {"Death", 0.8f, {}},        {"DeathIdle", 1.0f, {}},
            {"AttackEnd", 0.2f, {}}};
}

inline std::vector<RigClip> WithReactions(std::vector<RigClip> _attacks) {
    for (RigClip& clip : ReactionClips()) _attacks.push_back(std::move(clip));
    return _attacks;
}

// A battle in an empty scene: a test heroine on the left, enemies on the right, no tutorial, no
// mods, the state machine's collaborators at their defaults.
class EnemyBattle : public testing_support::BattleFixture {
protected:
    void TearDown() override {
        world.reset();
        BattleFixture::TearDown();
        game::BTutorialManager::InTutorial = true;
    }

    // A new empty scene for the next case of a table.
    void FreshWorld() {
        world.reset();
        world = std::make_unique<engine::World>();
        game::BattleManager::StartNavigation();
        heroine = nullptr;
    }

    TestHeroine* SpawnHeroine(engine::Vec2 _at = {-600.0f, 0.0f}) {
        engine::GameObject* body = testing_support::MakeRiggedObject(*world, "Heroine", WithReactions({{"Attack1", 0.5f, {}}}), _at);
        heroine = body->AddComponent<TestHeroine>();
        return heroine;
    }

    // An enemy of kind Agent on a test rig with the given attack clips (and the reaction clips).
    template <class Agent>
    Agent* SpawnEnemy(std::vector<RigClip> _attacks, engine::Vec2 _at = {600.0f, 0.0f}) {
        engine::GameObject* body = testing_support::MakeRiggedObject(*world, "Enemy", WithReactions(std::move(_attacks)), _at);
        return body->AddComponent<Agent>();
    }

    // Lets the new fighters start, then enters Battle at once.
    void BeginBattle() {
        StepFrames(1);
        game::BattleManager::StartBattle(true);
        ASSERT_EQ(game::BattleManager::CurrentGameState(), game::GameState::Battle);
    }

    // A strike from the heroine straight into the enemy.
    static void HitEnemy(game::BAgent& _from, bool _critical, float _power = 1.0f) {
        game::BattleManager::AttackOpponent(
            std::make_shared<game::AttackPacket>(engine::Ref<game::BattleCombatant>(&_from), 0.0f, _power, _critical));
    }

    // Steps frame by frame until the condition holds or _seconds have passed; true if it held.
    bool StepUntil(const std::function<bool()>& _condition, double _seconds) {
        const int frames = static_cast<int>(_seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (_condition()) return true;
            StepFrames(1);
        }
        return _condition();
    }

    // Seeds the game's generator so that the draw _drawIsWanted makes (and so the game's next one) is wanted.
    static void SeedSoThat(const std::function<bool()>& _drawIsWanted) {
        for (std::uint64_t seed = 1; seed < 10000; ++seed) {
            engine::Random::Seed(seed);
            if (_drawIsWanted()) {
                engine::Random::Seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives the wanted draw";
    }

    static std::string CurrentClip(const game::BAgent& _agent) {
        const engine::SkeletalAnimation* rig = _agent.Skeleton();
        const auto entry = rig ? rig->GetCurrent(0) : nullptr;
        return entry ? entry->AnimationName() : std::string();
    }

    TestHeroine* heroine = nullptr;
};

}  // namespace enemy_tests
