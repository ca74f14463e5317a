#pragma once

#include "content/characters/HeroineLook.h"

namespace engine {
class GameObject;
}

namespace content::characters {

// Sorting orders of the heroine's pieces: far arm, far leg, hair, near leg, torso, head and near
// arm, from FirstSortingOrder up. Whoever re-sorts her moves every renderer under the rig by the
// same amount.
inline constexpr int FirstSortingOrder = 100;
inline constexpr int LastSortingOrder = FirstSortingOrder + 6;

// Hangs the heroine's vector shapes on the bone objects already made under _root.
void DrawHeroineBody(engine::GameObject& _root, const HeroineLook& _look);

}  // namespace content::characters
