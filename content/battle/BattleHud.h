#pragma once

#include <string_view>

namespace content {

// The gameplay scene's head-up display: the heroine's health and stamina bars ("Health UI"), the
// attack and block buttons shown in battle, the top row with the HUD's widgets (portrait, score,
// gold, heart shards, mods) and the anchors of the tutorial's pointing hand, all driven by a
// game::BPlayerInput on the canvas.
inline constexpr std::string_view BattleHudPath = "Prefabs/UI/BattleHUD";
// The canvas sorts above the world, below the run timer and every overlay.
inline constexpr int BattleHudSortingOrder = 5;
// The tutorial's glows over the attack and block buttons (transparent until a lesson blinks them).
inline constexpr std::string_view AttackLessonGlowName = "Attack Lesson Glow";
inline constexpr std::string_view BlockLessonGlowName = "Block Lesson Glow";

// Registers the "Prefabs/UI/BattleHUD" template.
void RegisterBattleHud();

}  // namespace content
