#pragma once

namespace content {

// A first title, so a person can see that the window, text, input, tweens, clips and audio work
// until the real boot and title scenes arrive.
void RegisterPlaceholderScenes();

}  // namespace content
