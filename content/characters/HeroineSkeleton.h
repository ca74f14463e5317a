#pragma once

#include <memory>
#include <string_view>

#include "content/characters/HeroineLook.h"
#include "engine/anim/SkeletonData.h"
#include "game/battle/AgentClips.h"

namespace content::characters {

// The clips every heroine rig plays and the event its running clips key at each foot strike
// (intValue 0 for the near foot, 1 for the far one).
namespace HeroineClips {
// The reaction clips every fighter shares.
using namespace game::AgentClips;
inline constexpr std::string_view RunStart = "RunStart";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view RunStop = "RunStop";
inline constexpr std::string_view Footstep = "Footstep";
// Battle: the three combo strikes (each with a "VFXTrigger" just before its "Attack{n}Contact"),
// their returns to Idle and the held charge attack.
inline constexpr std::string_view Attack1 = "Attack1";
inline constexpr std::string_view Attack2 = "Attack2";
inline constexpr std::string_view Attack3 = "Attack3";
inline constexpr std::string_view Attack1Return = "Attack1Return";
inline constexpr std::string_view Attack2Return = "Attack2Return";
inline constexpr std::string_view Attack3ChargeReturn = "Attack3ChargeReturn";
inline constexpr std::string_view ChargeAttack = "ChargeAttack";
}  // namespace HeroineClips

// The events the battle clips key.
namespace HeroineEvents {
inline constexpr std::string_view VFXTrigger = "VFXTrigger";
inline constexpr std::string_view ChargeStart = "ChargeStart";
inline constexpr std::string_view ChargeEnd = "ChargeEnd";
inline constexpr std::string_view ChargeContact = "ChargeContact";
}  // namespace HeroineEvents

// Bone names of a heroine rig. The hips hang from the rig root; the torso, thighs and from them
// the rest of the body hang from the hips.
namespace HeroineBones {
inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Torso = "Torso";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view Hair = "Hair";
inline constexpr std::string_view ArmUpper[2] = {"ArmUpperFront", "ArmUpperBack"};
inline constexpr std::string_view ArmLower[2] = {"ArmLowerFront", "ArmLowerBack"};
inline constexpr std::string_view LegUpper[2] = {"LegUpperFront", "LegUpperBack"};
inline constexpr std::string_view LegLower[2] = {"LegLowerFront", "LegLowerBack"};
inline constexpr std::string_view Foot[2] = {"FootFront", "FootBack"};
}  // namespace HeroineBones

// The heroine's bones in their setup pose, her navigation clips and her battle clips, built from
// her measures, gait and fighting style.
std::shared_ptr<const engine::SkeletonData> MakeHeroineSkeleton(const HeroineLook& _look);

}  // namespace content::characters
