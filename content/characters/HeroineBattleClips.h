#pragma once

#include <string_view>

#include "content/characters/HeroineLook.h"

namespace engine {
class SkeletonData;
}

namespace content::characters {

// Adds the battle clips to a heroine's skeleton: "Attack1".."Attack3" (a wind-up, "VFXTrigger"
// just before the contact event "Attack{n}Contact" near the middle of the clip), their returns,
// "ChargeAttack" (a gather that loops from "ChargeStart" to "ChargeEnd" while attack is held, then
// "VFXTrigger" and "ChargeContact"), and the block, hit, stun and death clips. Each heroine moves
// at her own pace: Zipstreak quick, Cinderjack fiery, Voltcrag heavy.
void AddHeroineBattleClips(engine::SkeletonData& _data, const HeroineLook& _look);

// Whether the clip loops whenever an agent plays it ("Idle", "Run", "Block", "Stun", "DeathIdle").
bool IsLoopingHeroineClip(std::string_view _clip);

}  // namespace content::characters
