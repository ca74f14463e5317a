#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/GameEnums.h"
#include "game/util/ObjectPool.h"

namespace engine {
class GameObject;
class SkeletalAnimation;
}

namespace game {

class BAgent;
class BHealthChangePopup;
class BPooledEffect;

// The battle's one pool of effects: one object pool per effect kind, pre-filled when the gameplay
// scene starts, so nothing is created during a fight. Every Create… acquires an effect, places it,
// plays its clip and returns it to its pool when the clip (or its motion) is done. With no
// instance, or no pool for a kind (a mod not equipped), an operation does nothing and returns null.
// Positions are world positions (design pixels, y up).
//
// Set the template paths before the component wakes (build its object inactive, fill the fields,
// then activate it). A path that names no registered template leaves its kind without a pool,
// with one log line.
class BEffectsPool : public engine::Component {
public:
    // The templates loaded on demand: the active heroine's attacks and the equipped mods' effects.
    static constexpr std::string_view CinderjackAttackPath = "Prefabs/Effects/HeroineAttacks/CinderjackAttack";
    static constexpr std::string_view ZipstreakAttackPath = "Prefabs/Effects/HeroineAttacks/ZipstreakAttack";
    static constexpr std::string_view ZipstreakChargeAttackPath = "Prefabs/Effects/HeroineAttacks/ZipstreakChargeAttack";
    static constexpr std::string_view VoltcragAttackPath = "Prefabs/Effects/HeroineAttacks/VoltcragAttack";
    static constexpr std::string_view VoltcragChargeAttackPath = "Prefabs/Effects/HeroineAttacks/VoltcragChargeAttack";
    static constexpr std::string_view PoisonFXPath = "Prefabs/Effects/Mods/Poison";
    static constexpr std::string_view CritFXPath = "Prefabs/Effects/Mods/Crit";
    static constexpr std::string_view GearFXPath = "Prefabs/Effects/Mods/Gear";
    static constexpr std::string_view SapFXPath = "Prefabs/Effects/Mods/Sap";
    // The sprite clip of the gear effect.
    static constexpr std::string_view GearClip = "anim";
    // The part an effect's bright flash is drawn in (a strike's or a hit's burst of light). With
    // reduced flashing it only lights up when the comfort rule lets one more flash through.
    static constexpr std::string_view FlashPart = "FlashArt";

    // How long a floating number keeps the next one waiting, in seconds.
    static constexpr float healthChangeWaitWindow = 0.2f;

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

    // Mirrors the effect toward the middle of the screen: facing right on the left half, left on
    // the right half (the other way round for a template drawn mirrored).
    static void flipEffectForScreenPos(engine::GameObject& _effect, bool _mirroredByDefault);

    // ---- scene templates (resource paths)
    std::string normalHitEffectPrefab;
    std::string playerShieldPrefab;
    std::string normalBlockEffectPrefab;
    std::string perfectBlockEffectPrefab;
    std::string stunEffectPrefab;
    std::string coalFireEffectPrefab;
    std::string coalProjectileEffectPrefab;
    std::string coalImpactEffectPrefab;
    std::string healEffectPrefab;
    std::string collectEffectPrefab;
    std::string fightTextPrefab;
    std::string defeatTextPrefab;
    std::string outOfTimeTextPrefab;
    std::string healthChangePrefab;
    std::string enemyFrozenPrefab;

    // ---- templates loaded for the active heroine; empty while none is loaded
    std::string voltcragAttackPrefab;
    std::string voltcragChargeAttackPrefab;
    std::string cinderjackAttackPrefab;
    std::string zipstreakAttackPrefab;
    std::string zipstreakChargeAttackPrefab;

    // ---- one pool per kind; null when the kind has none. Read them, do not replace them.
    std::shared_ptr<ObjectPool> normalHitPool;
    std::shared_ptr<ObjectPool> voltcragAttackPool;
    std::shared_ptr<ObjectPool> voltcragChargeAttackPool;
    std::shared_ptr<ObjectPool> cinderjackAttackPool;
    std::shared_ptr<ObjectPool> zipstreakAttackPool;
    std::shared_ptr<ObjectPool> zipstreakChargeAttackPool;
    std::shared_ptr<ObjectPool> shieldPool;
    std::shared_ptr<ObjectPool> normalBlockPool;
    std::shared_ptr<ObjectPool> perfectBlockPool;
    std::shared_ptr<ObjectPool> stunPool;
    std::shared_ptr<ObjectPool> coalFirePool;
    std::shared_ptr<ObjectPool> coalProjectilePool;
    std::shared_ptr<ObjectPool> coalImpactPool;
    std::shared_ptr<ObjectPool> healPool;
    std::shared_ptr<ObjectPool> collectPool;
    std::shared_ptr<ObjectPool> fightTextPool;
    std::shared_ptr<ObjectPool> defeatTextPool;
    std::shared_ptr<ObjectPool> outOfTimePool;
    std::shared_ptr<ObjectPool> healthChangePool;
    std::shared_ptr<ObjectPool> enemyFrozenPool;
    std::shared_ptr<ObjectPool> poisonPool;
    std::shared_ptr<ObjectPool> critPool;
    std::shared_ptr<ObjectPool> moreGearPool;
    std::shared_ptr<ObjectPool> sapPool;

    // A floating number was shown less than healthChangeWaitWindow ago.
    bool healthChangeRecentlySpawned = false;

    // The heroine attack pools are being (re)loaded: waiting for her agent to appear.
    bool IsLoadingHeroineAttacks() const { return loadRoutine.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // What the pool's initializer gives each acquired object.
    enum class Reset { Nothing, Scale, ScaleAndRotation };
    struct Spawned {
        engine::GameObject* object = nullptr;
        BPooledEffect* effect = nullptr;
        std::uint64_t lease = 0;
    };

    // A pool of _count objects of the template, or null (with a log line) when there is none.
    static std::shared_ptr<ObjectPool> MakePool(const std::string& _path, int _count, Reset _reset);
    // Acquires from the pool and places the object at _position; an empty result without a pool.
    static Spawned Spawn(const std::shared_ptr<ObjectPool>& _pool, engine::Vec2 _position);
    // Lets the effect's flash part draw this use only when the flash rule allows one more flash.
    static void gateFlash(const BPooledEffect& _effect);
    // Plays the clip once on the animation and returns the object when it completes. Without the
    // clip the object goes back at once and the result is null.
    static engine::GameObject* PlayOnce(const Spawned& _spawned, engine::SkeletalAnimation* _animation,
                                        const std::string& _clip);
    // The usual effect: spawn, optionally flip, play the clip on the rig at the root.
    static engine::GameObject* PlayAt(const std::shared_ptr<ObjectPool>& _pool, engine::Vec2 _position,
                                      const std::string& _clip, bool _flip);
    static engine::GameObject* PlayBanner(const std::shared_ptr<ObjectPool>& _pool);
    static engine::GameObject* PlayAtEnemyLead(const std::shared_ptr<ObjectPool>& _pool, const std::string& _clip);
    static void ReturnNow(engine::GameObject* _effect);

    void ClearHeroineAttackPools();
    engine::Routine LoadHeroineAttackEffects(Alien _alien);
    engine::Routine ListenForHeroineChange();

    static inline engine::Ref<BEffectsPool> instance;

    engine::RoutineHandle loadRoutine;
    engine::ScopedConnection characterChange;
};

}  // namespace game
