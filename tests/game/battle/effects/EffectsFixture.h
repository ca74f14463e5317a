#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/battle/EffectTemplates.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "game/app/GameStatics.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleCombatant.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "tests/support/WorldFixture.h"

namespace effects_tests {

// A fighter that only says which side it is on: enough for the battle to name its leads and for
// the pool to see that a heroine is on stage.
class StandIn : public game::BattleCombatant {
public:
    explicit StandIn(bool _heroine) : heroine(_heroine) {}
    bool IsHeroine() const override { return heroine; }
    bool IsDead() const override { return false; }
    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket>) override {}
    void OnBattleEnd() override {}

private:
    bool heroine;
};

// A world at the design resolution with a camera at the origin, the effect templates registered
// and a fresh progress record; EquipMods and ActivateHeroine run before MakePool.
class EffectsFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(2048, 1152);
        game::GameStatics::ResetAll();
        engine::Random::Seed(7);
        game::BattleManager::StartNavigation();
        content::RegisterEffects();
        ASSERT_TRUE(texts.LoadTable(R"({"language": {"code": "en", "name": "English"},
                                        "terms": {"Battle/Fight": "FIGHT!", "Battle/EnemyFrozen": "FROZEN!",
                                                  "Battle/Defeat": "DEFEAT", "Battle/OutOfTime": "OUT OF TIME"}})",
                                    "effects test"));
        previousTexts = engine::Localization::Install(&texts);
        camera = world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
    }
    void TearDown() override {
        world.reset();
        engine::Localization::Install(previousTexts);
        game::GameStatics::ResetAll();
        engine::Screen::SetSize(2048, 1152);
    }

    void EquipMods(game::ModType _first, game::ModType _second) {
        game::PlayerManager::UnlockMod(_first);
        game::PlayerManager::UnlockMod(_second);
        game::PlayerManager::EquipModSlot1(_first);
        game::PlayerManager::EquipModSlot2(_second);
    }
    void ActivateHeroine(game::Alien _alien) {
        game::PlayerManager::UnlockGirl(_alien);
        game::PlayerManager::SetActiveGirl(_alien);
    }
    game::BEffectsPool& MakePool() {
        pool = content::BuildEffectsPool(*world)->GetComponent<game::BEffectsPool>();
        StepFrames(1);
        return *pool;
    }
    StandIn& AddFighter(bool _heroine, engine::Vec2 _at = {}) {
        engine::GameObject* object = world->CreateObject(_heroine ? "Heroine" : "Enemy");
        object->transform().SetPosition(_at);
        return *object->AddComponent<StandIn>(_heroine);
    }

    // The clip playing on the effect's rig (on the object or a child), or an empty name.
    static std::string PlayingClip(const engine::GameObject& _effect) {
        const auto* rig = _effect.GetComponentInChildren<engine::SkeletalAnimation>(true);
        const auto entry = rig ? rig->GetCurrent(0) : nullptr;
        return entry ? entry->AnimationName() : std::string();
    }
    static float ClipLength(const engine::GameObject& _effect, const std::string& _clip) {
        const auto* rig = _effect.GetComponentInChildren<engine::SkeletalAnimation>(true);
        return rig ? rig->GetClipDuration(_clip) : 0.0f;
    }
    int FramesFor(double _seconds) const { return static_cast<int>(_seconds / Frame) + 2; }

    engine::Localization texts;
    engine::Localization* previousTexts = nullptr;
    engine::Camera2D* camera = nullptr;
    game::BEffectsPool* pool = nullptr;
};

}  // namespace effects_tests
