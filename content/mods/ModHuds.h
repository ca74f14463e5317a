#pragma once

#include <string_view>

namespace content {

// The active-refresh tap HUD: a ring low on the screen, left of the block button, that fills while the tap window
// runs, with its success arc, the "TAP" label and the burst of a hit, driven by a
// game::BARTimerHUD on the canvas.
inline constexpr std::string_view ActiveRefreshHudPath = "Prefabs/UI/ActiveRefreshHUD";
// The idle-earnings banner: a tab sliding in from the left edge with the gold earned while away
// and a button that collects it, driven by a game::BIdleEarnMod on the canvas.
inline constexpr std::string_view IdleEarnBannerPath = "Prefabs/UI/IdleEarnBanner";

// Over the battle HUD and the run timer, under the banners and overlays.
inline constexpr int ActiveRefreshHudSortingOrder = 20;
// Over the battle HUD, under the run timer.
inline constexpr int IdleEarnBannerSortingOrder = 8;

// The localisation terms of the banner.
namespace ModTerms {
inline constexpr std::string_view IdleEarnTitle = "IdleEarn/Title";
inline constexpr std::string_view IdleEarnCollect = "IdleEarn/Collect";
}  // namespace ModTerms

// Registers both templates.
void RegisterModHuds();

}  // namespace content
