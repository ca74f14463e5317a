#include "game/mods/BBaseMod.h"

#include "game/mods/BActiveRefreshMod.h"
#include "game/mods/BCritMod.h"
#include "game/mods/BGearMod.h"
#include "game/mods/BHealMod.h"
#include "game/mods/BPoisonMod.h"
#include "game/mods/BSapMod.h"
#include "game/mods/BShieldMod.h"
#include "game/mods/BSlowDrainMod.h"
#include "game/mods/BSlowMod.h"

namespace game {

// The mods' components carry the queries the battle makes of them; their effects themselves are
// not part of this build yet, so each answers as a mod that does nothing.
BBaseMod* BBaseMod::Attach(engine::GameObject& _agent, ModType _type) {
    switch (_type) {
        case ModType::Poison: return _agent.AddComponent<BPoisonMod>();
        case ModType::Gear: return _agent.AddComponent<BGearMod>();
        case ModType::Heal: return _agent.AddComponent<BHealMod>();
        case ModType::Shield: return _agent.AddComponent<BShieldMod>();
        case ModType::Sap: return _agent.AddComponent<BSapMod>();
        case ModType::Drain: return _agent.AddComponent<BSlowDrainMod>();
        case ModType::ActiveRefresh: return _agent.AddComponent<BActiveRefreshMod>();
        case ModType::Crit: return _agent.AddComponent<BCritMod>();
        case ModType::Slow: return _agent.AddComponent<BSlowMod>();
        case ModType::IdleEarn: return nullptr;
    }
    return nullptr;
}

}  // namespace game
