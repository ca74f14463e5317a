/*
 * Passes the mod's upgrade level to the design tables, which settle both damage and critical
 * rolls.
 */
#include "game/mods/BCritMod.h"

#include "game/core/DesignValuesMods.h"

namespace game {

float BCritMod::FilterDamage(float _power) const { return DesignValues::Mod::Crit::GetDamage(UpgradeCount(), _power); }

bool BCritMod::ShouldCrit() const { return DesignValues::Mod::Crit::ShouldCrit(UpgradeCount()); }

}  // namespace game
