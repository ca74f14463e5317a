#pragma once

namespace content {

// The credits scene and the templates of its items (headings, lines and logos).
void RegisterCreditsScene();

}  // namespace content
