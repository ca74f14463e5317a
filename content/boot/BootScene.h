#pragma once

namespace content {

// The boot scene (the game's first), the story movie's scene and the persistent app services'
// template.
void RegisterBootScenes();

}  // namespace content
