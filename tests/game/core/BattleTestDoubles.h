#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleCombatant.h"

namespace battle_doubles {

// A fighter the test drives by hand; it counts what the state machine asks of it.
class FakeCombatant : public game::BattleCombatant {
public:
    bool IsHeroine() const override { return heroine; }
    bool IsDead() const override { return dead; }
    void SetTakeDamagePacket(std::shared_ptr<game::AttackPacket> _packet) override { received.push_back(std::move(_packet)); }
    void OnBattleEnd() override { ++battleEnds; }
    void OnBattleStart() override { ++battleStarts; }
    void OnBattleWon() override { ++battleWins; }
    void FakeZeroHealth() override { ++zeroHealthFakes; }
    void Revive() override {
        ++revives;
        dead = false;
    }

    bool heroine = false;
    bool dead = false;
    int battleEnds = 0;
    int battleStarts = 0;
    int battleWins = 0;
    int zeroHealthFakes = 0;
    int revives = 0;
    std::vector<std::shared_ptr<game::AttackPacket>> received;
};

// A drawn part of a fighter's rig, so blinking shows on its colour.
class PartRenderer : public engine::Renderer {
public:
    void Draw(engine::DrawList&, const engine::Camera2D&) const override {}
};

inline FakeCombatant* SpawnCombatant(engine::World& _world, bool _heroine, const std::string& _name) {
    engine::GameObject* body = _world.CreateObject(_name);
    auto* agent = body->AddComponent<FakeCombatant>();
    agent->heroine = _heroine;
    _world.CreateObject(_name + " part", &body->transform())->AddComponent<PartRenderer>();
    return agent;
}

}  // namespace battle_doubles
