#pragma once

namespace engine {
class World;
}

namespace content::overlay {

// The intermediate scene: black, with the loading display, for the one frame it takes to move on.
void BuildEmptyDebugScene(engine::World& _world);

}  // namespace content::overlay
