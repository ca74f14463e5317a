#pragma once

namespace engine {
class World;
}

namespace content::overlay {

// The gameplay scene's pause overlay (it hides itself before its first frame) and the HUD's
// pause button in the top-right corner that opens it.
void BuildPauseOverlay(engine::World& _world);

}  // namespace content::overlay
