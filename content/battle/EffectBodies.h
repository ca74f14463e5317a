#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The effect objects the battle's effects pool hands out, one builder per template. Each returns
// the active root of a fresh object; the clip names are the ones the pool plays.
namespace content::effects {

// "AttackSlash1".."AttackSlash3": a bright white-gold arc with sparks.
engine::GameObject* MakeNormalHit(engine::World& _world);
// "Attack1".."Attack3", "ChargeAttack": Cinderjack's ember slashes.
engine::GameObject* MakeCinderjackAttack(engine::World& _world);
// "Attack1".."Attack3", "ChargeAttack": Zipstreak's wind cuts.
engine::GameObject* MakeZipstreakAttack(engine::World& _world);
// "CycloneLoop": Zipstreak's spinning cyclone.
engine::GameObject* MakeZipstreakCyclone(engine::World& _world);
// "Lightning1".."Lightning3": Voltcrag's strikes from above.
engine::GameObject* MakeVoltcragAttack(engine::World& _world);
// "animation": Voltcrag's charged burst.
engine::GameObject* MakeVoltcragCharge(engine::World& _world);
// "CriticalHitFast", "CriticalHitSlow": the crit mod's crossed red slash, over an enemy's feet.
engine::GameObject* MakeCritFX(engine::World& _world);

// "EnergyBlockEnter", "EnergyBlockLoop", "EnergyBlockExit": the shield bubble, 200 above its origin.
engine::GameObject* MakeShield(engine::World& _world);
// "BlockHit": blue deflection sparks.
engine::GameObject* MakeBlockHit(engine::World& _world);
// "Perfect": the golden perfect-block burst.
engine::GameObject* MakePerfectBlock(engine::World& _world);
// "StunFXStart", "StunFX", "StunFXEnd": stars circling a dazed head.
engine::GameObject* MakeStun(engine::World& _world);

// "CoalFire": the flyer's muzzle flash.
engine::GameObject* MakeCoalFire(engine::World& _world);
// "CoalLoop" on the child "Coal": a glowing coal trailing embers.
engine::GameObject* MakeCoalProjectile(engine::World& _world);
// "CoalImpact": the coal bursting.
engine::GameObject* MakeCoalImpact(engine::World& _world);
// "Heal2" on the child "Heal": green crosses rising out of a ring.
engine::GameObject* MakeHeal(engine::World& _world);
// "PoisonFX": green bubbles over an enemy's feet.
engine::GameObject* MakePoisonFX(engine::World& _world);
// "SapFX": violet wisps drawn into an enemy.
engine::GameObject* MakeSapFX(engine::World& _world);
// Sprite clip "anim": a golden cog turning up and away.
engine::GameObject* MakeGearFX(engine::World& _world);
// A burst of golden sparkles (particles).
engine::GameObject* MakeCollect(engine::World& _world);

}  // namespace content::effects
