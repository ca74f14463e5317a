#pragma once

namespace content {

// The title scene: the cast on the islands at dusk, the Play button, and the options, settings
// and language overlays it opens.
void RegisterTitleScene();

}  // namespace content
