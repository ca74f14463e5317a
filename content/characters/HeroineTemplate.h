#pragma once

#include "content/characters/HeroineLook.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::characters {

// A heroine rig named after her, feet at the origin, facing +x, playing "Idle" on track 0, with
// her ground shadow (child "Shadow") and the point her stun stars circle (child "StunPos", above
// her head).
engine::GameObject* BuildHeroine(engine::World& _world, const HeroineLook& _look);

}  // namespace content::characters
