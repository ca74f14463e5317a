#pragma once

#include <string_view>

// The game's scenes by name. Every change between the four main scenes passes through the
// intermediate scene, which frees memory and then loads the destination.
namespace game::SceneNames {

inline constexpr std::string_view Boot = "Boot";
// Plays the story movie, then the title.
inline constexpr std::string_view Story = "Story";
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view Gameplay = "Gameplay";
inline constexpr std::string_view Upgrade = "Upgrade";
inline constexpr std::string_view Credits = "Credits";
inline constexpr std::string_view Intermediate = "empty-debug";

}  // namespace game::SceneNames
