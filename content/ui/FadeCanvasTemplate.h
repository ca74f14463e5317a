#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The fade canvas: a black sheet over everything and the loading display.
engine::GameObject* BuildFadeCanvas(engine::World& _world);

}  // namespace content::overlay
