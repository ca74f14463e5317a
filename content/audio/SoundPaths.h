#pragma once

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

}  // namespace content::SoundPaths
