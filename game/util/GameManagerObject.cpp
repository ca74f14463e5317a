#include "game/util/GameManagerObject.h"

#include "engine/core/World.h"

namespace game {

engine::GameObject& FindOrCreateGameManager() {
    engine::World& world = engine::World::Current();
    if (engine::GameObject* found = world.FindWithTag("GameManager")) return *found;
    engine::GameObject* manager = world.CreateObject("GameManager");
    manager->tag = "GameManager";
    world.DontDestroyOnLoad(manager);
    return *manager;
}

}  // namespace game
