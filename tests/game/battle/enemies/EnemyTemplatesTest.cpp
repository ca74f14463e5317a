/*
 * Instantiates the enemy templates without any battle and inspects the result: first the
 * components and the parts they are wired to, then where the drawn body ends up in a room. Both
 * tests work on the object as Templates::Instantiate returns it, before a frame is stepped. The
 * second repeats the generator's placement, so a change to a rig's size or pivot shows up as feet
 * off the floor or a flyer hanging too low.
 */
#include "content/battle/EnemyTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "content/battle/BattleSounds.h"
#include "content/battle/EnemyBodies.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "game/battle/BBigBruteAI.h"
#include "game/battle/BBruteAI.h"
#include "game/battle/BDrillerAgent.h"
#include "game/battle/BFlyerAI.h"
#include "game/battle/BSpinnerAI.h"
#include "game/battle/BTutorialAI.h"
#include "game/battle/BViduriAgent.h"
#include "game/world/BWorldMapGenerator.h"
#include "tests/support/WorldFixture.h"

namespace {

using content::battle::FloorY;

class EnemyTemplates : public testing_support::WorldFixture {
protected:
    // Sounds are registered along with the enemies because the first test expects the agents to
    // carry theirs.
    void SetUp() override {
        content::battle::RegisterBattleSounds();
        content::battle::RegisterEnemies();
    }
};

// Each kind's template carries its agent and AI; the exact kind matters where a kind derives from
// another (a big brute is also a brute, a driller a spinner, Viduri a flyer).
TEST_F(EnemyTemplates, EveryKindCarriesItsAgentAndAIWiredToItsBody) {
    struct Case {
        const char* kind;
        std::function<bool(engine::GameObject&)> agentIsRight;
        std::function<bool(engine::GameObject&)> aiIsRight;
        bool flyer;
    };
    // typeid on the dereferenced pointer gives the object's real class, where a dynamic_cast would
    // also accept a derived one, such as a big brute in place of a brute. The null test comes
    // first, since typeid of a dereferenced null pointer throws.
    const auto exactly = [](auto* _component, const std::type_info& _type) {
        return _component && typeid(*_component) == _type;
    };
    // The lookup goes through the common base classes, so it finds whichever agent or AI is there
    // and leaves the exact type to the comparison. Two kinds share an AI with their base kind:
    // Driller uses the spinner's and Viduri the flyer's.
    const Case cases[] = {
        {"Scuba", [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BBruteAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BBruteAI)); }, false},
        {"Tank", [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BBigBruteAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BBigBruteAI)); }, false},
        {"Spinner", [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BSpinnerAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BSpinnerAI)); }, false},
        {"Driller", [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BDrillerAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BSpinnerAI)); }, false},
        {"Squid", [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BFlyerAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BFlyerAI)); }, true},
        {"Viduri", [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BViduriAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BFlyerAI)); }, true},
        {"TutorialScuba",
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAgent>(), typeid(game::BTutorialAgent)); },
         [&](auto& _o) { return exactly(_o.template GetComponent<game::BEnemyAIBase>(), typeid(game::BTutorialAI)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::GameObject* enemy = engine::Templates::Instantiate(content::battle::EnemyTemplatePath(c.kind));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->name, c.kind);
        EXPECT_TRUE(c.agentIsRight(*enemy));
        EXPECT_TRUE(c.aiIsRight(*enemy));
        const game::BEnemyAgent* agent = enemy->GetComponent<game::BEnemyAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->shadowObject && agent->deathShadow && agent->healthCanvas);
        EXPECT_TRUE(agent->healthSlider && agent->staminaSlider && agent->healthSliderBacking && agent->staminaSliderBacking);
        // The kind's sounds: a wind-up, its blows and its death.
        EXPECT_TRUE(agent->effectsData.TelegraphSound);
        EXPECT_FALSE(agent->effectsData.AttackSounds.empty());
        EXPECT_TRUE(agent->effectsData.DeathSound);
        if (c.flyer) {
            // The shockwave point is a member of the flyer class, so the base pointer has to be
            // cast before it can be checked.
            const auto* flyer = dynamic_cast<const game::BFlyerAgent*>(agent);
            ASSERT_NE(flyer, nullptr);
            EXPECT_TRUE(flyer->shockwaveSpawnPoint);
        }
    }
}

// Placed the way the world-map generator places an enemy, a walker's feet are on the room's floor
// and a flyer hovers above it.
TEST_F(EnemyTemplates, GeneratorPlacementStandsWalkersOnTheFloorAndFlyersAboveIt) {
    // A centre away from the origin shows up mistakes that mix room and world coordinates, which
    // is why the checks below subtract it.
    const engine::Vec2 roomCentre{4096.0f, 0.0f};
    for (const char* kind : {"Scuba", "Tank", "Spinner", "Driller", "Squid", "Viduri", "TutorialScuba"}) {
        SCOPED_TRACE(kind);
        engine::GameObject* enemy = engine::Templates::Instantiate(content::battle::EnemyTemplatePath(kind));
        ASSERT_NE(enemy, nullptr);
        engine::Vec2 position = roomCentre + engine::Vec2{game::BWorldMapGenerator::AgentOffset(), 0.0f};
        enemy->transform().SetPosition(position);
        const engine::Renderer* first = enemy->GetComponentInChildren<engine::Renderer>();
        ASSERT_NE(first, nullptr);
        const std::optional<engine::Rect> bounds = first->WorldBounds();
        ASSERT_TRUE(bounds);
        // The object is lowered by half the height of its first renderer: bounds 300 high would
        // move it down by 150. The height is that renderer's alone, so which one comes first in
        // the hierarchy decides where the enemy stands.
        position.y -= bounds->height * 0.5f;
        enemy->transform().SetPosition(position);

        // Starts far above any part, so the first bounds found replace it. If no part under Mesh
        // has bounds it stays there and the walker's floor check fails. Renderers outside Mesh do
        // not count towards the feet.
        float lowest = 1e9f;
        for (const engine::Renderer* part : enemy->transform().Find("Mesh")->gameObject().GetComponentsInChildren<engine::Renderer>())
            if (const auto b = part->WorldBounds()) lowest = std::min(lowest, b->y);
        // Walkers may be up to 8 units off the floor either way. For flyers it is the first
        // renderer's position, not its lowest edge, that must be more than 150 above the floor.
        const bool flyer = std::string(kind) == "Squid" || std::string(kind) == "Viduri";
        // A walker's lowest drawn point (its feet) on the floor; a flyer's body well above it.
        if (flyer) EXPECT_GT(first->transform().GetPosition().y - roomCentre.y, FloorY + 150.0f);
        else EXPECT_NEAR(lowest - roomCentre.y, FloorY, 8.0f);
        // Sideways, the drawn body has to stay within one unit of the spot where the object was
        // placed.
        EXPECT_NEAR(first->transform().GetPosition().x, position.x, 1.0f);
    }
}

}  // namespace
