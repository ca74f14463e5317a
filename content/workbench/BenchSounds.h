#pragma once

#include <string_view>

// The sounds of the mod tab and the chip bench, made at start-up.
namespace content::benchsounds {

// A steady electric hum that loops without a seam (its pitch follows the scrap efficiency).
inline constexpr std::string_view Hum = "Audio/SFX/bench-hum";
// Chips crushed: a crunch of noise over a falling metal clang.
inline constexpr std::string_view Scrap = "Audio/SFX/bench-scrap";
// A mod raised a level: a quick run up three bright notes.
inline constexpr std::string_view ModUpgrade = "Audio/SFX/mod-upgrade";
// A mod slotted in (a rising click) and taken out (a falling one).
inline constexpr std::string_view Equip = "Audio/SFX/mod-equip";
inline constexpr std::string_view Unequip = "Audio/SFX/mod-unequip";

void RegisterBenchSounds();

}  // namespace content::benchsounds
