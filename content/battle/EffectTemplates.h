#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The resource paths of the effects the gameplay scene's effects pool is wired to. The templates
// loaded on demand (the heroines' attacks, the mods' effects) use the paths BEffectsPool names.
namespace EffectPaths {
inline constexpr std::string_view NormalHit = "Prefabs/Effects/NormalHit";
inline constexpr std::string_view PlayerShield = "Prefabs/Effects/PlayerShield";
inline constexpr std::string_view NormalBlock = "Prefabs/Effects/NormalBlock";
inline constexpr std::string_view PerfectBlock = "Prefabs/Effects/PerfectBlock";
inline constexpr std::string_view Stun = "Prefabs/Effects/Stun";
inline constexpr std::string_view CoalFire = "Prefabs/Effects/CoalFire";
inline constexpr std::string_view CoalProjectile = "Prefabs/Effects/CoalProjectile";
inline constexpr std::string_view CoalImpact = "Prefabs/Effects/CoalImpact";
inline constexpr std::string_view Heal = "Prefabs/Effects/Heal";
inline constexpr std::string_view Collect = "Prefabs/Effects/Collect";
inline constexpr std::string_view FightText = "Prefabs/Effects/FightText";
inline constexpr std::string_view DefeatText = "Prefabs/Effects/DefeatText";
inline constexpr std::string_view OutOfTimeText = "Prefabs/Effects/OutOfTimeText";
inline constexpr std::string_view HealthChange = "Prefabs/Effects/HealthChange";
inline constexpr std::string_view EnemyFrozen = "Prefabs/Effects/EnemyFrozen";
}  // namespace EffectPaths

// The localisation terms of the battle's words.
namespace EffectTerms {
inline constexpr std::string_view Fight = "Battle/Fight";
inline constexpr std::string_view Defeat = "Battle/Defeat";
inline constexpr std::string_view OutOfTime = "Battle/OutOfTime";
inline constexpr std::string_view EnemyFrozen = "Battle/EnemyFrozen";
}  // namespace EffectTerms

// Registers every effect template: the scene's effects and those loaded on demand.
void RegisterEffects();
// The gameplay scene's effects pool: an object named "EffectsPool" whose BEffectsPool is wired to
// the paths above and has filled its pools.
engine::GameObject* BuildEffectsPool(engine::World& _world);

}  // namespace content
