#include "content/characters/CharacterContent.h"

#include <string>

#include "content/characters/HeroineLook.h"
#include "content/characters/HeroineTemplate.h"
#include "content/characters/HeroineTransition.h"
#include "engine/scene/Templates.h"

namespace content {

void RegisterCharacters() {
    using characters::BuildHeroine;
    engine::Templates::Register(std::string(CharacterPaths::Cinderjack),
                                [](engine::World& _world) { return BuildHeroine(_world, characters::CinderjackLook()); });
    engine::Templates::Register(std::string(CharacterPaths::Zipstreak),
                                [](engine::World& _world) { return BuildHeroine(_world, characters::ZipstreakLook()); });
    engine::Templates::Register(std::string(CharacterPaths::Voltcrag),
                                [](engine::World& _world) { return BuildHeroine(_world, characters::VoltcragLook()); });
    engine::Templates::Register(std::string(CharacterPaths::HeroineTransition), characters::BuildHeroineTransition);
}

}  // namespace content
