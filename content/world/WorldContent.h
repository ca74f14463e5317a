#pragma once

#include <string>

namespace content {

// The world-map object of the gameplay scene (generator and navigator, set up with the authored
// rooms and enemies).
inline constexpr const char* WorldMapTemplate = "Prefabs/World/WorldMap";
// Where the rooms of an environment are registered: "Prefabs/Environment/Interior/Straight01".
std::string RoomTemplatePath(const std::string& _environment, const std::string& _room);

// Registers the rooms of both environments, their environment assets, the enemies, the
// secret-room sparkle and the world-map object, and connects the island to the gameplay start.
void RegisterWorld();

}  // namespace content
