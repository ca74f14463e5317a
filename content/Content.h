#pragma once

#include <string_view>

namespace content {

// Registers every scene and template the game is made of. Call once, before the first scene loads.
void RegisterAll();
// The scene the app opens with.
std::string_view FirstSceneName();

}  // namespace content
