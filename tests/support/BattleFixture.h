#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/app/GameStatics.h"
#include "game/core/BattleManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/AgentRig.h"
#include "tests/support/WorldFixture.h"

namespace testing_support {

// The clips every battle sequence of the agent core asks for, with lengths that read easily:
// take-hit clips 0.3 s, "StunExit" 0.5 s (so the stun's refill phase is 1 s), "Attack1" 1 s.
inline std::vector<RigClip> AgentCoreClips() {
    return {
        {"Idle", 1.0f, {}},          {"BlockEnter", 0.2f, {}},    {"Block", 1.0f, {}},
        {"BlockExit", 0.2f, {}},     {"TakeHitNormal", 0.3f, {}}, {"TakeHitBlock", 0.3f, {}},
        {"StunEnter", 0.2f, {}},     {"Stun", 1.0f, {}},          {"StunExit", 0.5f, {}},
        {"Death", 0.5f, {}},         {"DeathIdle", 1.0f, {}},     {"Attack1", 1.0f, {}},
        {"Attack1Return", 0.4f, {}},
    };
}

// A battle world: every static the battle reads (state machine, the collaborators' flags, mod
// statics, tutorial lesson flags, the random stream) starts from a known state and is put back
// afterwards.
// The scripted first play is over (InTutorial clear), so perfect blocks count.
class BattleFixture : public WorldFixture {
protected:
    void SetUp() override {
        ResetStatics();
        engine::Random::Seed(1234);
        game::BattleManager::StartNavigation();
    }
    void TearDown() override {
        game::BattleManager::StartNavigation();
        ResetStatics();
    }

    static void ResetStatics() {
        game::GameStatics::ResetAll();
        game::BTutorialManager::InTutorial = false;
    }

    // A rigged object (AgentRig.h) carrying a new T; its Start runs on the next frame.
    template <class T>
    T& AddAgent(const std::string& _name, const std::vector<RigClip>& _clips = AgentCoreClips(),
                engine::Vec2 _position = {}) {
        engine::GameObject* root = MakeRiggedObject(*world, _name, _clips, _position);
        return *root->AddComponent<T>();
    }

    // A new, empty world for the next case of a table (the clocks start again at 0).
    void FreshWorld() {
        world.reset();
        world = std::make_unique<engine::World>();
    }

    // Lets every new agent start, then enters Battle at once with the heroine and enemy present
    // in the scene as the two leads.
    void StartBattle() {
        StepFrames(1);
        game::BattleManager::StartBattle(true);
    }

    // Steps whole frames until the game clock has moved by _seconds (hit-stops do not count).
    void StepGameSeconds(double _seconds, int _maxFrames = 6000) {
        const double due = engine::Time::GameTime() + _seconds - 1e-6;
        for (int i = 0; i < _maxFrames && engine::Time::GameTime() < due; ++i) StepFrames(1);
    }

    // Steps frames until _done holds (checked before each frame); false if it never did.
    bool StepUntil(const std::function<bool()>& _done, int _maxFrames = 6000) {
        for (int i = 0; i < _maxFrames; ++i) {
            if (_done()) return true;
            StepFrames(1);
        }
        return _done();
    }

    static double GameTime() { return engine::Time::GameTime(); }
};

}  // namespace testing_support
