#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameStatics.h"
#include "game/battle/BAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/core/AttackPacket.h"
#include "game/core/BGameplaySleep.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BPauseOverlay.h"
#include "tests/support/AgentRig.h"
#include "tests/support/WorldFixture.h"

namespace heroine_tests {

using testing_support::RigClip;

// Clip lengths chosen so the windows read easily: every strike lasts 0.5 s and lands at 0.2 s.
inline std::vector<RigClip> HeroineClips() {
    return {
        {"Idle", 1.0f, {}},
        {"Attack1", 0.5f, {{"VFXTrigger", 0.1f}, {"Attack1Contact", 0.2f}}},
        {"Attack2", 0.5f, {{"VFXTrigger", 0.1f}, {"Attack2Contact", 0.2f}}},
        {"Attack3", 0.5f, {{"VFXTrigger", 0.1f}, {"Attack3Contact", 0.2f}}},
        {"Attack1Return", 0.3f, {}},
        {"Attack2Return", 0.3f, {}},
        {"Attack3ChargeReturn", 0.4f, {}},
        {"ChargeAttack",
         1.2f,
         {{"ChargeStart", 0.1f}, {"ChargeEnd", 0.4f}, {"VFXTrigger", 0.55f}, {"ChargeContact", 0.6f}}},
        {"BlockEnter", 0.1f, {}},
        {"Block", 1.0f, {}},
        {"BlockExit", 0.1f, {}},
        {"TakeHitNormal", 0.3f, {}},
        {"TakeHitBlock", 0.2f, {}},
        {"StunEnter", 0.2f, {}},
        {"Stun", 1.0f, {}},
        {"StunExit", 0.3f, {}},
        {"Death", 0.5f, {}},
        {"DeathIdle", 1.0f, {}},
    };
}

// A plain opponent that notes every packet offered to it. While busy it counts as attacking, so
// a packet waits in its slot (and a second one is refused) instead of resolving at once.
class TestEnemy : public game::BAgent {
public:
    struct Offer {
        std::shared_ptr<game::AttackPacket> packet;
        std::uint64_t frame = 0;
        // The slot was free, so the packet was taken.
        bool accepted = false;
    };

    bool IsHeroine() const override { return false; }

    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket> _packet) override {
        offers.push_back({_packet, engine::Time::FrameCount(), !HasPendingPacket()});
        if (onOffer) onOffer(*_packet);
        BAgent::SetTakeDamagePacket(std::move(_packet));
    }
    void SetBusy(bool _busy) { IsAttacking = _busy; }

    std::vector<Offer> offers;
    std::function<void(const game::AttackPacket&)> onOffer;

protected:
    void Start() override {
        SetHealth(MaxHealth());
        BAgent::Start();
    }
    float baseHealthStat() const override { return 100.0f; }
    float baseStaminaStat() const override { return 4.0f; }
    float baseAttackStat() const override { return 2.0f; }
    float baseShieldStat() const override { return 2.0f; }
    float attack1Power() const override { return 2.0f; }
    float attackCooldownTime() const override { return 1.0f; }
};


// A world with one heroine and one test enemy about to fight, and the battle HUD's two buttons.
// Every lesson flag is clear, no mod is worn, and hit-stops are off (the game reads as paused to
// the sleep), so the frame counts of a sequence are those of its clips.
class HeroineFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        game::GameStatics::ResetAll();
        engine::Random::Seed(1234);
        ResetTutorial();
        game::BPauseOverlay::IsPaused = true;
        MakeBattleButtons();
    }

    void TearDown() override {
        world.reset();
        game::GameStatics::ResetAll();
    }

    static void ResetTutorial() {
        using game::BTutorialManager;
        BTutorialManager::InTutorial = false;
        BTutorialManager::ShownChargeAttackTutorial = true;
        BTutorialManager::ShownCounterAttackTutorial = true;
        BTutorialManager::ClearLessonControls();
    }

    // The battle HUD's input with its attack and block buttons, as the heroine switches them.
    void MakeBattleButtons() {
        engine::GameObject* hud = world->CreateObject("BattleHUD");
        hud->SetActive(false);
        const auto button = [&](const char* _name) {
            engine::GameObject* object = world->CreateObject(_name, &hud->transform());
            object->AddComponent<engine::RectTransform>();
            return object->AddComponent<engine::Button>();
        };
        input = hud->AddComponent<game::BPlayerInput>();
        input->attackButton = button("Attack");
        input->blockButton = button("Block");
        hud->SetActive(true);
    }
    bool AttackEnabled() const { return input && input->attackButton->interactable; }
    bool BlockEnabled() const { return input && input->blockButton->interactable; }

    // A new, empty world and a fresh progress record (for the cases of a table).
    void FreshWorld() {
        world.reset();
        world = std::make_unique<engine::World>();
        game::PlayerManager::ReplaceInstance(game::PlayerManager{});
        MakeBattleButtons();
    }

    static game::AcquiredStats& StatsOf(game::Alien _alien) {
        return game::PlayerManager::Instance().GetAcquiredStatForGirl(_alien);
    }

    // The heroine's rig with her agent, at full health.
    template <class Agent>
    Agent& SpawnHeroine(const std::string& _name = "Heroine") {
        game::PlayerManager::HealAllGirls();
        engine::GameObject* root = testing_support::MakeRiggedObject(*world, _name, HeroineClips(), {-300.0f, 0.0f});
        return *root->AddComponent<Agent>();
    }

    TestEnemy& SpawnEnemy() {
        const std::vector<RigClip> clips{{"Idle", 1.0f, {}},      {"TakeHitNormal", 0.2f, {}}, {"StunEnter", 0.2f, {}},
                                         {"Stun", 1.0f, {}},      {"StunExit", 0.3f, {}},      {"Death", 0.5f, {}},
                                         {"DeathIdle", 1.0f, {}}, {"TakeHitBlock", 0.2f, {}}};
        engine::GameObject* root = testing_support::MakeRiggedObject(*world, "Enemy", clips, {300.0f, 0.0f});
        return *root->AddComponent<TestEnemy>();
    }

    // Lets the agents start, then enters the battle straight away (the buttons come on with it).
    void StartBattle() {
        StepFrames(1);
        game::BattleManager::StartBattle(true);
    }

    // Steps until the condition holds; false when it still fails after _maxFrames.
    bool StepUntil(const std::function<bool()>& _condition, int _maxFrames = 600) {
        for (int i = 0; i < _maxFrames; ++i) {
            if (_condition()) return true;
            StepFrames(1);
        }
        return _condition();
    }

    static void Tap(game::BAgent& _agent) {
        _agent.OnAttackPressed();
        _agent.OnAttackReleased();
    }

    static std::string CurrentClip(const game::BAgent& _agent) {
        const auto entry = _agent.Skeleton() ? _agent.Skeleton()->GetCurrent(0) : nullptr;
        return entry ? entry->AnimationName() : std::string();
    }

    // The enemy hits the heroine now (delivered through the battle, as the enemy's AI would).
    static void EnemyHits(TestEnemy& _enemy, float _power) {
        game::BattleManager::AttackOpponent(
            std::make_shared<game::AttackPacket>(engine::Ref<game::BattleCombatant>(&_enemy), 2.0f, _power, false));
    }

    std::vector<std::shared_ptr<game::AttackPacket>> Accepted(const TestEnemy& _enemy) const {
        std::vector<std::shared_ptr<game::AttackPacket>> packets;
        for (const auto& offer : _enemy.offers)
            if (offer.accepted) packets.push_back(offer.packet);
        return packets;
    }

    game::BPlayerInput* input = nullptr;
};

}  // namespace heroine_tests
