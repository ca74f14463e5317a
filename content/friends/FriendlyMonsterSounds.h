#pragma once

#include <string>
#include <string_view>

#include "content/friends/FriendlyMonsterRig.h"

namespace content::friends {

// Resource paths of the friendly monsters' sounds.
namespace FriendSoundPaths {
// The little call each kind gives as it comes out for a battle; together they make a chord.
std::string Appear(FriendKind _kind);
inline constexpr std::string_view FighterPunch = "Audio/SFX/Friends/fighter-punch";
inline constexpr std::string_view MedicHeal = "Audio/SFX/Friends/medic-heal";
inline constexpr std::string_view PatronToss = "Audio/SFX/Friends/patron-toss";
}  // namespace FriendSoundPaths

// Synthesizes the friendly monsters' sounds and registers them under their paths.
void RegisterFriendSounds();

}  // namespace content::friends
