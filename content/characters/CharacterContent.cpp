#include "content/characters/CharacterContent.h"

#include <string>

#include "content/battle/BattleSounds.h"
#include "content/characters/HeroineLook.h"
#include "content/characters/HeroineTemplate.h"
#include "content/characters/HeroineTransition.h"
#include "content/world/RoomArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "game/battle/BCinderjackAgent.h"
#include "game/battle/BVoltcragAgent.h"
#include "game/battle/BZipstreakAgent.h"
#include "game/world/BPlayerNavParty.h"

namespace content {

namespace {

// The heroine's rig with her battle agent and her sounds on its root: the same object walks the
// map and fights.
template <class Agent>
engine::GameObject* BuildHeroineWithAgent(engine::World& _world, const characters::HeroineLook& _look) {
    engine::GameObject* root = characters::BuildHeroine(_world, _look);
    auto* agent = root->AddComponent<Agent>();
    const game::Alien alien = agent->HeroineAlien();
    agent->effectsData = battle::HeroineEffects(alien);
    // The navigation party lowers the first heroine by her offset: with it, her feet meet the
    // room's floor line.
    root->transform().localPosition.y = room_art::FloorLine - game::BPlayerNavParty::DefaultYOffset(alien);
    if (engine::Transform* shadow = root->transform().Find("Shadow")) agent->shadowObject = &shadow->gameObject();
    return root;
}

}  // namespace

void RegisterCharacters() {
    engine::Templates::Register(std::string(CharacterPaths::Cinderjack), [](engine::World& _world) {
        return BuildHeroineWithAgent<game::BCinderjackAgent>(_world, characters::CinderjackLook());
    });
    engine::Templates::Register(std::string(CharacterPaths::Zipstreak), [](engine::World& _world) {
        return BuildHeroineWithAgent<game::BZipstreakAgent>(_world, characters::ZipstreakLook());
    });
    engine::Templates::Register(std::string(CharacterPaths::Voltcrag), [](engine::World& _world) {
        return BuildHeroineWithAgent<game::BVoltcragAgent>(_world, characters::VoltcragLook());
    });
    engine::Templates::Register(std::string(CharacterPaths::HeroineTransition), characters::BuildHeroineTransition);
}

}  // namespace content
