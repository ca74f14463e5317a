#pragma once

#include <array>
#include <string_view>

#include "game/ui/BBaseUI.h"
#include "game/util/BAudioManager.h"

// Resource paths of the sounds made at start-up (engine::AudioClips::Load takes them).
namespace content::SoundPaths {

inline constexpr std::string_view ButtonPress = "Audio/SFX/button-press";
inline constexpr std::string_view ButtonRelease = "Audio/SFX/button-release";
inline constexpr std::string_view ButtonConfirm = "Audio/SFX/button-confirm";
inline constexpr std::string_view ButtonBack = "Audio/SFX/button-back";
// Every overlay loads these five (button sounds and the menu whooshes).
inline constexpr std::string_view ButtonForward = game::BBaseUI::ButtonForwardPath;
inline constexpr std::string_view ButtonBackward = game::BBaseUI::ButtonBackwardPath;
inline constexpr std::string_view ButtonBig = game::BBaseUI::ButtonBigPath;
inline constexpr std::string_view MenuIn = game::BBaseUI::MenuInPath;
inline constexpr std::string_view MenuOut = game::BBaseUI::MenuOutPath;
// The audio manager loads these three itself.
inline constexpr std::string_view MenuWhooshIn = game::BAudioManager::MenuWhooshInPath;
inline constexpr std::string_view MenuWhooshOut = game::BAudioManager::MenuWhooshOutPath;
inline constexpr std::string_view Heal = game::BAudioManager::HealSoundPath;
// Seamless loop for the menus.
inline constexpr std::string_view MenuMusic = "Audio/Music/menu-loop";
// The islands: seamless music loops (calm and hurry-up), the shore ambience loop, the stings,
// the heroine transition's sweeps and the heroines' steps.
inline constexpr std::string_view NavigationMusic = "Audio/Music/navigation-loop";
inline constexpr std::string_view HurryUpMusic = "Audio/Music/hurryup-loop";
inline constexpr std::string_view IslandAmbience = "Audio/Ambience/island-loop";
inline constexpr std::string_view VictorySting = "Audio/Stings/victory";
inline constexpr std::string_view GameOverSting = "Audio/Stings/gameover";
inline constexpr std::string_view TransitionIn = "Audio/SFX/transition-in";
inline constexpr std::string_view TransitionOut = "Audio/SFX/transition-out";
inline constexpr std::string_view CinderjackMove = "Audio/SFX/cinderjack-move";
inline constexpr std::string_view ZipstreakMove = "Audio/SFX/zipstreak-move";
// The gift chest, the prize machine and the results screen's new best score.
inline constexpr std::string_view GiftDrop = "Audio/SFX/gift-drop";
inline constexpr std::string_view GiftOpen = "Audio/SFX/gift-open";
inline constexpr std::string_view Purchase = "Audio/SFX/purchase";
inline constexpr std::string_view StationOpen = "Audio/SFX/station-open";
inline constexpr std::string_view NewBestSting = "Audio/Stings/new-best";
inline constexpr std::array<std::string_view, 3> VoltcragFootSteps{"Audio/SFX/voltcrag-step-1", "Audio/SFX/voltcrag-step-2",
                                                                   "Audio/SFX/voltcrag-step-3"};

}  // namespace content::SoundPaths
