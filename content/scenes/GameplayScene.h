#pragma once

namespace engine {
class World;
}

namespace content {

// The island the player walks: camera, run start, world map, currency pool, run timer, HUD and
// tutorial, adverts, the resident heroine select and results screen, the navigation party and its
// music.
void BuildGameplayScene(engine::World& _world);
// Registers BuildGameplayScene as the "Gameplay" scene.
void RegisterGameplayScene();

}  // namespace content
