#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The notice that progress cannot be saved: an amber band with one line of text at the top edge,
// on a canvas above everything, the fade included. The band starts hidden.
engine::GameObject* BuildUnsavedProgressNotice(engine::World& _world);

}  // namespace content::overlay
