#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Gives an object that takes taps in the world (a station, a defeated enemy's body) a box collider
// over everything it draws, in the object's own units. An object that draws nothing gets a unit box.
void AddTapArea(engine::GameObject& _object);

}  // namespace game
