#pragma once

#include <string_view>

// The clips every fighter's rig carries, heroine or enemy: the agent plays them itself for its
// idle pose, blocks, hits, stuns and death.
namespace game::AgentClips {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view BlockEnter = "BlockEnter";
inline constexpr std::string_view Block = "Block";
inline constexpr std::string_view BlockExit = "BlockExit";
inline constexpr std::string_view TakeHitNormal = "TakeHitNormal";
inline constexpr std::string_view TakeHitBlock = "TakeHitBlock";
inline constexpr std::string_view TakeHitEnd = "TakeHitEnd";
inline constexpr std::string_view StunEnter = "StunEnter";
inline constexpr std::string_view Stun = "Stun";
inline constexpr std::string_view StunExit = "StunExit";
inline constexpr std::string_view Death = "Death";
inline constexpr std::string_view DeathIdle = "DeathIdle";
}  // namespace game::AgentClips
