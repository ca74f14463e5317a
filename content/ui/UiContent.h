#pragma once

namespace content {

// Registers the overlay templates ("Prefabs/UI/FadeCanvas", "Prefabs/UI/GenericConfirmOverlay")
// and the intermediate scene "empty-debug".
void RegisterUiContent();

}  // namespace content
