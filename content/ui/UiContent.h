#pragma once

namespace content {

// Registers the overlay templates (the fade canvas, the generic confirm dialog, the heroine
// picker, the results screen, the gift overlay, the prize machine and its question) and the
// intermediate scene "empty-debug".
void RegisterUiContent();

}  // namespace content
