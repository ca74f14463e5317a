#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/util/ObjectPool.h"

namespace engine {
class GameObject;
}

namespace game {

class BAgent;
class BHealthChangePopup;

// The battle's one pool of effects: one object pool per effect kind, pre-filled when the gameplay
// scene starts, so nothing is created during a fight. Every Create… acquires an effect, places it,
// plays its clip and returns it to its pool when the clip (or its motion) is done. With no
// instance, or no pool for a kind (a mod not equipped), an operation does nothing and returns null.
// Positions are world positions (design pixels, y up).
class BEffectsPool : public engine::Component {
public:
    static BEffectsPool* Instance() { return instance.Get(); }

    static engine::GameObject* CreateNormalHitEffectAtPos(engine::Vec2 _position);
    static engine::GameObject* CreateCinderjackAttackEffect(int _step, engine::Vec2 _position);
    static engine::GameObject* CreateZipstreakAttackEffect(int _step, engine::Vec2 _position);
    static engine::GameObject* CreateZipstreakCycloneEffect(engine::Vec2 _position);
    static engine::GameObject* CreateZipstreakChargeAttackEffect(engine::Vec2 _position, engine::GameObject* _cyclone);
    static void ReleaseCycloneEffect(engine::GameObject* _cyclone);
    static engine::GameObject* CreateVoltcragAttackEffect(int _step, engine::Vec2 _position);
    static engine::GameObject* CreateVoltcragChargeAttackEffect(engine::Vec2 _position);
    // Records the pool in the agent's ShieldPool; the agent releases the shield.
    static engine::GameObject* CreateShieldEffectAtPos(engine::Vec2 _position, BAgent& _agent);
    static engine::GameObject* CreateNormalBlockEffectAtPos(engine::Vec2 _position, float _scale);
    static engine::GameObject* CreatePerfectBlockEffectAtPos(engine::Vec2 _position);
    static engine::GameObject* CreateStunEffectAtPos(engine::Vec2 _position, float _uniformScale, float _stunTime);
    static void ReleaseStunEffect(engine::GameObject* _effect);
    static engine::GameObject* CreateCoalFireEffectAtPos(engine::Vec2 _position);
    static engine::GameObject* CreateCoalProjectileEffectAtPos(engine::Vec2 _position);
    static void ReleaseCoalProjectileEffect(engine::GameObject* _effect);
    static engine::GameObject* CreateCoalImpactEffectAtPos(engine::Vec2 _position);
    static engine::GameObject* CreateHealEffectAtPos(engine::Vec2 _position);
    static engine::GameObject* CreateFightText();
    static engine::GameObject* CreateDefeatText();
    static engine::GameObject* CreateOutOfTimeText();
    // A floating number: change is in health units (shown ×10). Throttled to one per 0.2 s: a call
    // inside the window is retried 0.2 s later and returns null.
    static BHealthChangePopup* CreateHealthChangeEffectAtPos(float _change, engine::Vec2 _position, bool _critical);
    static BHealthChangePopup* CreateFrozenEffect(engine::Vec2 _position);
    static engine::GameObject* CreateCollectEffectAtPos(engine::Vec2 _position);
    static engine::GameObject* CreatePoisonFX();
    static engine::GameObject* CreateCritFX(bool _fast);
    static engine::GameObject* CreateSapFX();
    static engine::GameObject* CreateGearFX(engine::Vec2 _position);

private:
    static inline engine::Ref<BEffectsPool> instance;
};

}  // namespace game
