#pragma once

namespace engine {
class World;
}

namespace content {

// The boot scene (the game's first), the story movie's scene and the persistent app services'
// template.
void RegisterBootScenes();

// Places the maker of the app services (frame rate, clean-up, going to the background) in the
// world's scene: it makes them unless a scene before already did (they live across scenes).
void MakeAppServices(engine::World& _world);

}  // namespace content
