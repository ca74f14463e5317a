#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The heroine picker: three portrait cards, a header ribbon, a close button and drifting motes
// behind, on a dimmed screen. It hides itself as it is made; BGirlSelectOverlay::SpawnGirlSelect
// opens it.
engine::GameObject* BuildGirlSelect(engine::World& _world);

}  // namespace content::overlay
