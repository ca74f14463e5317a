#pragma once

#include <string_view>

namespace content {

// Resource paths of the heroine rigs and of the full-screen heroine transition.
namespace CharacterPaths {
inline constexpr std::string_view Cinderjack = "Prefabs/Characters/Players/Cinderjack";
inline constexpr std::string_view Zipstreak = "Prefabs/Characters/Players/Zipstreak";
inline constexpr std::string_view Voltcrag = "Prefabs/Characters/Players/Voltcrag";
inline constexpr std::string_view HeroineTransition = "Prefabs/UI/HeroineTransition";
}  // namespace CharacterPaths

// Registers the three heroine rigs and the heroine transition as templates.
void RegisterCharacters();

}  // namespace content
