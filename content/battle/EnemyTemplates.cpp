/*
 * Ties each enemy kind's name to a callback that builds it in a given world. The look picks both
 * the body and the effects data, while the template arguments pick the agent and the AI, so the
 * two choices must be paired by hand in the registration list. The callback builds the body first,
 * because the agent is then wired to its parts, and adds the AI last.
 */
#include "content/battle/EnemyTemplates.h"

#include <string>
#include <type_traits>

#include "content/battle/BattleSounds.h"
#include "content/battle/EnemyBodies.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "game/battle/BBigBruteAI.h"
#include "game/battle/BBruteAI.h"
#include "game/battle/BDrillerAgent.h"
#include "game/battle/BFlyerAI.h"
#include "game/battle/BSpinnerAI.h"
#include "game/battle/BTutorialAI.h"
#include "game/battle/BViduriAgent.h"

namespace content::battle {

namespace {

// The body's parts every enemy agent is wired to.
void Wire(game::BEnemyAgent& _agent, const EnemyBody& _body) {
    _agent.shadowObject = _body.shadow;
    _agent.deathShadow = _body.deathShadow;
    _agent.healthCanvas = _body.healthCanvas;
    _agent.healthSlider = _body.healthSlider;
    _agent.healthSliderBacking = _body.healthSliderBacking;
    _agent.staminaSlider = _body.staminaSlider;
    _agent.staminaSliderBacking = _body.staminaSliderBacking;
}

template <class Agent, class AI>
void Register(std::string_view _kind, EnemyLook _look) {
    // The kind is copied into a std::string, so the callback does not depend on the caller's text
    // staying alive.
    engine::Templates::Register(EnemyTemplatePath(_kind), [kind = std::string(_kind), _look](engine::World& _world) {
        const EnemyBody body = BuildEnemyBody(_world, _look);
        body.root->name = kind;
        auto* agent = body.root->AddComponent<Agent>();
        Wire(*agent, body);
        agent->effectsData = EnemyEffects(_look);
        // Agents not derived from BFlyerAgent need no shockwaveSpawnPoint member, since the
        // assignment is discarded for them at compile time.
        if constexpr (std::is_base_of_v<game::BFlyerAgent, Agent>) agent->shockwaveSpawnPoint = body.projectileSpawn;
        body.root->AddComponent<AI>();
        return body.root;
    });
}

}  // namespace

std::string EnemyTemplatePath(std::string_view _kind) { return std::string(EnemyTemplateFolder) + std::string(_kind); }

void RegisterEnemies() {
    Register<game::BBruteAgent, game::BBruteAI>("Scuba", EnemyLook::Scuba);
    Register<game::BSpinnerAgent, game::BSpinnerAI>("Spinner", EnemyLook::Spinner);
    Register<game::BFlyerAgent, game::BFlyerAI>("Squid", EnemyLook::Squid);
    Register<game::BBigBruteAgent, game::BBigBruteAI>("Tank", EnemyLook::Tank);
    // Driller and Viduri have agents of their own but share the AI classes of Spinner and Squid.
    Register<game::BDrillerAgent, game::BSpinnerAI>("Driller", EnemyLook::Driller);
    Register<game::BViduriAgent, game::BFlyerAI>("Viduri", EnemyLook::Viduri);
    Register<game::BTutorialAgent, game::BTutorialAI>("TutorialScuba", EnemyLook::Tutorial);
}

}  // namespace content::battle
