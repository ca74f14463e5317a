#pragma once

#include <vector>

namespace engine {
class GameObject;
class Graphic;
class World;
}  // namespace engine

namespace content::overlay {

// The "Loading" label in the lower right corner with three dots bobbing after it, as the fades
// and the intermediate scene show it. The display's first child holds the dots, its second is
// the label.
struct LoadingDisplay {
    engine::GameObject* root = nullptr;
    // The label first, then the dots.
    std::vector<engine::Graphic*> graphics;
};

// _alpha is the opacity it starts with (a fade canvas keeps it clear until a fade shows it).
LoadingDisplay MakeLoadingDisplay(engine::World& _world, engine::GameObject& _parent, float _alpha);

}  // namespace content::overlay
