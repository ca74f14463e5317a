#pragma once

#include <string_view>

namespace content {

// Template paths of the world-map pickups, the stations and the run timer display.
inline constexpr std::string_view GoldCoinPath = "Prefabs/Pickups/GoldCoin";
inline constexpr std::string_view TimePickupPath = "Prefabs/Pickups/TimePickup";
inline constexpr std::string_view EarnStationPath = "Prefabs/Stations/EarnStation";
inline constexpr std::string_view HealStationPath = "Prefabs/Stations/HealStation";
inline constexpr std::string_view TimerHudPath = "Prefabs/UI/TimerHUD";

// Registers the coin, the time pickup (heart shard), both stations and the timer display.
void RegisterPickups();

}  // namespace content
