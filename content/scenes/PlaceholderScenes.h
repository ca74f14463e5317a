#pragma once

namespace content {

// A first title and a stand-in gameplay scene, so a person can see that the window, text, input,
// tweens, clips and audio work until the real boot, title and gameplay scenes arrive.
void RegisterPlaceholderScenes();

}  // namespace content
