#pragma once

#include <functional>

#include "game/core/GameEnums.h"

namespace game {

class BAgent;
class BEnemyAgent;
class BPlayerAgent;

// How the battle reaches the mods the heroine may wear. The mods install these when they are
// built; until then every slot reads as "no such mod", and the rules hold without their exceptions.
struct BattleModHooks {
    // Shield mod: it is defending the heroine now, and whether that defence is perfect.
    std::function<bool()> ShieldIsDefending = [] { return false; };
    std::function<bool()> ShieldIsPerfect = [] { return false; };
    // Crit mod on the heroine: whether one is attached, its damage filter and its roll.
    std::function<bool(const BPlayerAgent&)> HasCritMod = [](const BPlayerAgent&) { return false; };
    std::function<float(float _power)> CritFilterDamage = [](float _power) { return _power; };
    std::function<bool()> CritShouldCrit = [] { return false; };
    // Slow mod: the enemy speed factor (1 when nothing is slowed) and its roll on a hit.
    std::function<float()> SlowSpeedModifier = [] { return 1.0f; };
    std::function<bool()> HasSlowMod = [] { return false; };
    std::function<void()> SlowRoll = [] {};
    // Poison mod: rolls its poison on the enemy that was hit.
    std::function<bool()> HasPoisonMod = [] { return false; };
    std::function<void(BEnemyAgent&)> ApplyPoison = [](BEnemyAgent&) {};
    // Sap mod: exists in the scene, and the share of a hit's damage it drains from stamina.
    std::function<bool()> HasSapMod = [] { return false; };
    std::function<float()> SapStaminaDamagePercent = [] { return 0.0f; };
    // Active refresh mod: opens its tap window after a combo with the stamina the combo spent.
    std::function<void(BPlayerAgent&, float _staminaSpent)> StartTapWindow = [](BPlayerAgent&, float) {};
    // Adds the mod's component to the heroine (IdleEarn adds nothing).
    std::function<void(BPlayerAgent&, ModType)> EquipMod = [](BPlayerAgent&, ModType) {};

    static BattleModHooks& Installed() {
        static BattleModHooks hooks;
        return hooks;
    }
    static void ResetAll() { Installed() = {}; }
};

}  // namespace game
