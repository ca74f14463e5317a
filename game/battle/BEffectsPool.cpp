/*
 * Lends out battle effects from object pools and takes them back when they end. Awake fills the
 * shared pools and starts a routine for the active heroine's own, which a character change empties
 * and refills. Most Create functions spawn an object, lease it, start a clip and let the clip's
 * end return the lease; looping effects stay out until they are released. End callbacks carry the
 * lease number they were given, so a late one speaks for its own use of the object and not for a
 * later one. Without an instance or a pool, the Create functions return null.
 */
#include "game/battle/BEffectsPool.h"

#include <fmt/format.h>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSheetAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BAgent.h"
#include "game/battle/BHealthChangePopup.h"
#include "game/battle/BPooledEffect.h"
#include "game/battle/BTextBanner.h"
#include "game/core/BattleManager.h"
#include "game/core/ComfortSettings.h"
#include "game/core/PlayerManager.h"
#include "game/util/BCoroutine.h"

namespace game {

namespace {

// How far right Zipstreak's cyclone flies when she lets it go, and for how long.
constexpr float CycloneLaunchDistance = 2048.0f;
constexpr float CycloneLaunchTime = 0.3f;
// The shield bubble sits this far below the point it is asked for.
constexpr float ShieldDrop = 100.0f;

}  // namespace

// ---- creation and destruction

std::shared_ptr<ObjectPool> BEffectsPool::MakePool(const std::string& _path, int _count, Reset _reset) {
    // A missing template costs only its own effect: the null pool is tested before every acquire,
    // and the Create function then gives null.
    if (_path.empty() || !engine::Templates::Exists(_path)) {
        engine::Log::Warning("effects pool: no template \"{}\", its effect is left out", _path);
        return nullptr;
    }
    // The first object made shows the template's own scale and turn, which the initializer puts
    // back on every acquired object.
    engine::GameObject* model = engine::Templates::Instantiate(_path);
    if (!model) {
        engine::Log::Warning("effects pool: template \"{}\" built nothing, its effect is left out", _path);
        return nullptr;
    }
    // Copied by value, because the model itself joins the pool below and will be flipped and
    // resized like the others.
    const engine::Vec2 scale = model->transform().localScale;
    const float rotation = model->transform().localRotation;
    ObjectPool::Initializer initializer;
    // Scale undoes the flips and resizing of the last use, ScaleAndRotation the turn as well. With
    // Nothing the initializer stays empty and objects come back as they were left.
    if (_reset != Reset::Nothing)
        initializer = [scale, rotation, _reset](engine::GameObject& _object, const std::string&) {
            _object.transform().localScale = scale;
            if (_reset == Reset::ScaleAndRotation) _object.transform().localRotation = rotation;
        };
    auto pool = std::make_shared<ObjectPool>(_path, std::move(initializer));
    // The model counts as one of the objects: for a _count of 3, Fill is asked for 2 and the
    // release adds the third.
    pool->Fill(_count - 1);
    pool->Release(model);
    return pool;
}

void BEffectsPool::Awake() {
    // From here on the static functions work on this pool; one that wakes later takes the place of
    // an earlier one.
    instance = this;
    normalHitPool = MakePool(normalHitEffectPrefab, 3, Reset::Scale);
    shieldPool = MakePool(playerShieldPrefab, 2, Reset::Scale);
    normalBlockPool = MakePool(normalBlockEffectPrefab, 5, Reset::Scale);
    perfectBlockPool = MakePool(perfectBlockEffectPrefab, 3, Reset::Scale);
    stunPool = MakePool(stunEffectPrefab, 3, Reset::Scale);
    coalFirePool = MakePool(coalFireEffectPrefab, 3, Reset::ScaleAndRotation);
    coalProjectilePool = MakePool(coalProjectileEffectPrefab, 3, Reset::ScaleAndRotation);
    coalImpactPool = MakePool(coalImpactEffectPrefab, 3, Reset::ScaleAndRotation);
    healPool = MakePool(healEffectPrefab, 2, Reset::Nothing);
    collectPool = MakePool(collectEffectPrefab, 10, Reset::Nothing);
    fightTextPool = MakePool(fightTextPrefab, 1, Reset::Nothing);
    defeatTextPool = MakePool(defeatTextPrefab, 1, Reset::Nothing);
    outOfTimePool = MakePool(outOfTimeTextPrefab, 1, Reset::Nothing);
    healthChangePool = MakePool(healthChangePrefab, 1, Reset::Scale);
    enemyFrozenPool = MakePool(enemyFrozenPrefab, 1, Reset::Scale);

    // Her pools need a routine because they wait for her agent to appear. The handle is kept so
    // that a change of heroine can stop a load that is still waiting.
    loadRoutine = StartRoutine(LoadHeroineAttackEffects(PlayerManager::GetActiveAlien()));

    // A mod's effect gets a pool only if the mod is equipped at this moment. Nothing here looks
    // again later, so a mod equipped afterwards shows no effect until another effects pool wakes.
    const auto modPool = [](ModType _mod, std::string_view _path) -> std::shared_ptr<ObjectPool> {
        return PlayerManager::IsModEquipped(_mod) ? MakePool(std::string(_path), 1, Reset::Nothing) : nullptr;
    };
    poisonPool = modPool(ModType::Poison, PoisonFXPath);
    critPool = modPool(ModType::Crit, CritFXPath);
    moreGearPool = modPool(ModType::Gear, GearFXPath);
    sapPool = modPool(ModType::Sap, SapFXPath);
}

void BEffectsPool::Start() { StartRoutine(ListenForHeroineChange()); }

engine::Routine BEffectsPool::ListenForHeroineChange() {
    co_await engine::NextFrame{};
    const engine::Ref<BEffectsPool> self(this);
    characterChange = engine::ScopedConnection(PlayerManager::HandleCharacterChange, [self](Alien _alien) {
        BEffectsPool* pool = self.Get();
        if (!pool) return;
        // The former load must stop first. Left waiting for a heroine who is no longer active, it
        // would wake if she came back and clear the pools a second time.
        pool->StopRoutine(pool->loadRoutine);
        pool->loadRoutine = pool->StartRoutine(pool->LoadHeroineAttackEffects(_alien));
    });
}

void BEffectsPool::OnDestroy() {
    // Unsubscribed before the pools are emptied, so that no character change can start filling
    // them again.
    characterChange.Reset();
    if (instance.Get() == this) instance = nullptr;
    // Clear is called besides dropping the pointer, since effects and popups are handed their pool
    // too and may keep it alive. A pool added to the class has to be listed here as well.
    for (std::shared_ptr<ObjectPool>* pool :
         {&normalHitPool, &voltcragAttackPool, &voltcragChargeAttackPool, &cinderjackAttackPool, &zipstreakAttackPool,
          &zipstreakChargeAttackPool, &shieldPool, &normalBlockPool, &perfectBlockPool, &stunPool, &coalFirePool,
          &coalProjectilePool, &coalImpactPool, &healPool, &collectPool, &fightTextPool, &defeatTextPool, &outOfTimePool,
          &healthChangePool, &enemyFrozenPool, &poisonPool, &critPool, &moreGearPool, &sapPool}) {
        if (*pool) (*pool)->Clear();
        pool->reset();
    }
}

// ---- the heroine's attack effects

void BEffectsPool::ClearHeroineAttackPools() {
    // The pools become null as well as empty, so an attack effect asked for while the heroines
    // change gives null and not the former heroine's art.
    for (std::shared_ptr<ObjectPool>* pool : {&cinderjackAttackPool, &zipstreakAttackPool, &zipstreakChargeAttackPool,
                                              &voltcragAttackPool, &voltcragChargeAttackPool}) {
        if (*pool) (*pool)->Clear();
        pool->reset();
    }
    cinderjackAttackPrefab.clear();
    zipstreakAttackPrefab.clear();
    zipstreakChargeAttackPrefab.clear();
    voltcragAttackPrefab.clear();
    voltcragChargeAttackPrefab.clear();
}

engine::Routine BEffectsPool::LoadHeroineAttackEffects(Alien _alien) {
    // The former heroine's pools go at once, before the wait, so both sets are not held together.
    // With Alien::None this clearing and the asset unloading at the end are all that happens.
    ClearHeroineAttackPools();
    if (_alien != Alien::None) {
        // Her agent tells us she is on stage: a heroine agent while she is the active one.
        const auto arrived = [_alien] {
            // The agent test below accepts any heroine, so this one ties the wait to _alien: an
            // agent on stage doesn't count while another heroine is the active one.
            if (PlayerManager::GetActiveAlien() != _alien) return false;
            for (const BattleCombatant* agent : engine::World::Current().FindObjectsOfType<BattleCombatant>())
                if (agent->IsHeroine()) return true;
            return false;
        };
        engine::WaitUntil wait(arrived);
        co_await wait;
        switch (_alien) {
            case Alien::Cinderjack:
                cinderjackAttackPrefab = CinderjackAttackPath;
                cinderjackAttackPool = MakePool(cinderjackAttackPrefab, 6, Reset::Scale);
                break;
            case Alien::Zipstreak:
                zipstreakAttackPrefab = ZipstreakAttackPath;
                zipstreakChargeAttackPrefab = ZipstreakChargeAttackPath;
                zipstreakAttackPool = MakePool(zipstreakAttackPrefab, 4, Reset::Scale);
                zipstreakChargeAttackPool = MakePool(zipstreakChargeAttackPrefab, 1, Reset::Scale);
                break;
            case Alien::Voltcrag:
                voltcragAttackPrefab = VoltcragAttackPath;
                voltcragChargeAttackPrefab = VoltcragChargeAttackPath;
                voltcragAttackPool = MakePool(voltcragAttackPrefab, 4, Reset::Scale);
                voltcragChargeAttackPool = MakePool(voltcragChargeAttackPrefab, 1, Reset::Scale);
                break;
            case Alien::None:
                break;
        }
    }
    // Comes after the new pools are built, so the assets they use are already held and only those
    // left behind by the former heroine are unused.
    engine::SceneManager::UnloadUnusedAssets();
    engine::SceneManager::CollectGarbage();
}

// ---- shared steps

BEffectsPool::Spawned BEffectsPool::Spawn(const std::shared_ptr<ObjectPool>& _pool, engine::Vec2 _position) {
    // An empty result, with a null object, tells the caller that there is nothing to play; callers
    // test the object before touching anything else in it.
    if (!_pool) return {};
    engine::GameObject* object = _pool->Acquire();
    if (!object) return {};
    object->transform().SetPosition(_position);
    BPooledEffect* effect = object->GetComponent<BPooledEffect>();
    // Added on the object's first use and found again on later ones, so templates need not carry
    // the component themselves.
    if (!effect) effect = object->AddComponent<BPooledEffect>();
    // Leased before any clip starts: the end callbacks need the number, and a clip that fails to
    // start gives its object back through this component.
    const std::uint64_t lease = effect->Lease(_pool);
    gateFlash(*effect);
    return {object, effect, lease};
}

void BEffectsPool::gateFlash(const BPooledEffect& _effect) {
    // Effects without flashing parts leave before AllowFlash is asked, so they don't claim a flash
    // they won't show.
    if (_effect.Flashes().empty()) return;
    // Asked once for the whole effect, so its flashing renderers are shown or hidden together.
    const bool allowed = ComfortSettings::AllowFlash();
    // Set both ways on purpose: a pooled object whose flash was switched off last time gets it
    // back when flashing is allowed again.
    for (const engine::Ref<engine::Renderer>& flash : _effect.Flashes())
        if (engine::Renderer* live = flash.Get()) live->SetEnabled(allowed);
}

engine::GameObject* BEffectsPool::PlayOnce(const Spawned& _spawned, engine::SkeletalAnimation* _animation,
                                           const std::string& _clip) {
    if (!_spawned.object) return nullptr;
    // A missing animation component and a missing clip end alike: a warning, the object returned
    // at once and null for the caller. Without that, no completion would come to bring the object
    // back.
    std::shared_ptr<engine::TrackEntry> entry = _animation ? _animation->SetAnimation(0, _clip, false) : nullptr;
    if (!entry) {
        engine::Log::Warning("effects pool: \"{}\" has no clip \"{}\"", _spawned.object->name, _clip);
        _spawned.effect->ReturnNow();
        return nullptr;
    }
    // The object is reused, so a speed set during an earlier use must not carry over.
    _animation->timeScale = 1.0f;
    const engine::Ref<BPooledEffect> effect(_spawned.effect);
    // The number is taken now and not inside the callback: by the time the clip completes, the
    // object may have been returned early and lent out again under another lease.
    const std::uint64_t lease = _spawned.lease;
    entry->Complete.Add([effect, lease](engine::TrackEntry&) {
        if (BPooledEffect* e = effect.Get()) e->Return(lease);
    });
    return _spawned.object;
}

engine::GameObject* BEffectsPool::PlayAt(const std::shared_ptr<ObjectPool>& _pool, engine::Vec2 _position,
                                         const std::string& _clip, bool _flip) {
    if (!Instance()) return nullptr;
    const Spawned spawned = Spawn(_pool, _position);
    if (!spawned.object) return nullptr;
    // Flipped only after Spawn has placed it, because the side is judged from its position on
    // screen.
    if (_flip) flipEffectForScreenPos(*spawned.object, false);
    return PlayOnce(spawned, spawned.object->GetComponentInChildren<engine::SkeletalAnimation>(), _clip);
}

engine::GameObject* BEffectsPool::PlayBanner(const std::shared_ptr<ObjectPool>& _pool) {
    if (!Instance()) return nullptr;
    const Spawned spawned = Spawn(_pool, {});
    if (!spawned.object) return nullptr;
    BTextBanner* banner = spawned.object->GetComponentInChildren<BTextBanner>();
    if (!banner) {
        spawned.effect->ReturnNow();
        return nullptr;
    }
    const engine::Ref<BPooledEffect> effect(spawned.effect);
    const std::uint64_t lease = spawned.lease;
    // The banner reports its own end, so this callback does the work that a clip's completion does
    // in PlayOnce.
    banner->Play([effect, lease] {
        if (BPooledEffect* e = effect.Get()) e->Return(lease);
    });
    return spawned.object;
}

engine::GameObject* BEffectsPool::PlayAtEnemyLead(const std::shared_ptr<ObjectPool>& _pool, const std::string& _clip) {
    // The lead is looked up once, and only its position is used: the effect stays where the enemy
    // stood and doesn't follow it.
    const BattleCombatant* enemy = BattleManager::EnemyPartyLead();
    if (!enemy || !_pool) return nullptr;
    return PlayAt(_pool, enemy->transform().GetPosition(), _clip, false);
}

void BEffectsPool::ReturnNow(engine::GameObject* _effect) {
    // Null is accepted, so callers may pass on whatever a Create function gave them. No lease
    // number is checked, so this ends the object's present use whoever holds it; a caller must
    // drop its pointer after releasing.
    if (!Instance() || !_effect) return;
    if (BPooledEffect* effect = _effect->GetComponent<BPooledEffect>()) effect->ReturnNow();
}

void BEffectsPool::flipEffectForScreenPos(engine::GameObject& _effect, bool _mirroredByDefault) {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return;
    const float screenX = camera->WorldToScreen(_effect.transform().GetPosition()).x;
    // The effect faces the middle of the screen: on a screen 1920 wide, one at 300 is left of 960
    // and faces right, one at 1500 faces left. Art drawn mirrored turns the answer round.
    bool facesRight = screenX < static_cast<float>(engine::Screen::Width()) * 0.5f;
    if (_mirroredByDefault) facesRight = !facesRight;
    float& x = _effect.transform().localScale.x;
    // The sign is set from the absolute value and not toggled, so a second call for the same place
    // changes nothing and the size is kept.
    x = facesRight ? std::abs(x) : -std::abs(x);
}

// ---- the effects

engine::GameObject* BEffectsPool::CreateNormalHitEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->normalHitPool, _position, fmt::format("AttackSlash{}", engine::Random::Range(1, 4)), true);
}

engine::GameObject* BEffectsPool::CreateCinderjackAttackEffect(int _step, engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    // Step 4 has a clip with a name of its own; the others build theirs from the number, so step 2
    // plays "Attack2". The step isn't range-checked here: one without a clip ends in PlayOnce's
    // warning and null.
    return PlayAt(self->cinderjackAttackPool, _position, _step == 4 ? std::string("ChargeAttack") : fmt::format("Attack{}", _step),
                  false);
}

engine::GameObject* BEffectsPool::CreateZipstreakAttackEffect(int _step, engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->zipstreakAttackPool, _position, fmt::format("Attack{}", _step), false);
}

engine::GameObject* BEffectsPool::CreateZipstreakCycloneEffect(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    const Spawned spawned = Spawn(self->zipstreakChargeAttackPool, _position);
    if (!spawned.object) return nullptr;
    // The heroine grows it from nothing while she charges.
    spawned.object->transform().localScale = {0.0f, 0.0f};
    // The clip loops, so no end callback is set: the cyclone stays out until ReleaseCycloneEffect,
    // or until the charge attack launches it and its flight ends.
    auto* animation = spawned.object->GetComponentInChildren<engine::SkeletalAnimation>();
    if (!animation || !animation->SetAnimation(0, "CycloneLoop", true)) {
        engine::Log::Warning("effects pool: \"{}\" has no clip \"CycloneLoop\"", spawned.object->name);
        spawned.effect->ReturnNow();
        return nullptr;
    }
    animation->timeScale = 1.0f;
    return spawned.object;
}

engine::GameObject* BEffectsPool::CreateZipstreakChargeAttackEffect(engine::Vec2 _position, engine::GameObject* _cyclone) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    if (_cyclone) {
        // A cyclone that has already gone back to its pool is not launched; the attack effect
        // below plays all the same.
        if (BPooledEffect* cyclone = _cyclone->GetComponent<BPooledEffect>(); cyclone && cyclone->IsOut()) {
            const engine::Ref<BPooledEffect> ref(cyclone);
            // The cyclone was lent out by an earlier call, so its current number is read here for
            // the end of the flight to return.
            const std::uint64_t lease = cyclone->CurrentLease();
            // The tween takes an end position, not a distance: a cyclone at x 100 flies to 2148,
            // at a steady speed because of the linear ease.
            const float endX = _cyclone->transform().localPosition.x + CycloneLaunchDistance;
            engine::TweenLocalMoveX(_cyclone->transform(), endX, CycloneLaunchTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([ref, lease] {
                    if (BPooledEffect* e = ref.Get()) e->Return(lease);
                });
        }
    }
    // This clip belongs to the ordinary attack pool; the charge attack pool holds only the
    // cyclone.
    return PlayAt(self->zipstreakAttackPool, _position, "ChargeAttack", false);
}

void BEffectsPool::ReleaseCycloneEffect(engine::GameObject* _cyclone) { ReturnNow(_cyclone); }

engine::GameObject* BEffectsPool::CreateVoltcragAttackEffect(int _step, engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->voltcragAttackPool, _position, fmt::format("Lightning{}", _step), false);
}

engine::GameObject* BEffectsPool::CreateVoltcragChargeAttackEffect(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->voltcragChargeAttackPool, _position, "animation", false);
}

engine::GameObject* BEffectsPool::CreateShieldEffectAtPos(engine::Vec2 _position, BAgent& _agent) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    const Spawned spawned = Spawn(self->shieldPool, {_position.x, _position.y - ShieldDrop});
    if (!spawned.object) return nullptr;
    flipEffectForScreenPos(*spawned.object, false);
    auto* animation = spawned.object->GetComponentInChildren<engine::SkeletalAnimation>();
    if (!animation || !animation->SetAnimation(0, "EnergyBlockEnter", false)) {
        engine::Log::Warning("effects pool: \"{}\" has no clip \"EnergyBlockEnter\"", spawned.object->name);
        spawned.effect->ReturnNow();
        return nullptr;
    }
    animation->timeScale = 1.0f;
    // Queued behind the opening clip, so the bubble opens once and then holds.
    animation->AddAnimation(0, "EnergyBlockLoop", true, 0.0f);
    // The loop has no end and nothing in this function returns the shield, so the agent is told
    // which pool it came from. The pointer is a bare one and doesn't keep the pool alive.
    _agent.ShieldPool = self->shieldPool.get();
    return spawned.object;
}

engine::GameObject* BEffectsPool::CreateNormalBlockEffectAtPos(engine::Vec2 _position, float _scale) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    const Spawned spawned = Spawn(self->normalBlockPool, _position);
    if (!spawned.object) return nullptr;
    // Multiplies the template's scale, which Acquire has just put back, so the factor doesn't
    // build up: two uses at 1.5 both show 1.5 times the size, not 2.25. The flip below changes
    // only the sign.
    spawned.object->transform().localScale *= _scale;
    flipEffectForScreenPos(*spawned.object, false);
    return PlayOnce(spawned, spawned.object->GetComponentInChildren<engine::SkeletalAnimation>(), "BlockHit");
}

engine::GameObject* BEffectsPool::CreatePerfectBlockEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->perfectBlockPool, _position, "Perfect", true);
}

engine::GameObject* BEffectsPool::CreateStunEffectAtPos(engine::Vec2 _position, float _uniformScale, float _stunTime) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    const Spawned spawned = Spawn(self->stunPool, _position);
    if (!spawned.object) return nullptr;
    // Replaces the template's scale outright, so _uniformScale is the final scale and not a factor
    // as in the block effect.
    spawned.object->transform().localScale = {_uniformScale, _uniformScale};
    auto* animation = spawned.object->GetComponentInChildren<engine::SkeletalAnimation>();
    if (!animation || !animation->SetAnimation(0, "StunFXStart", false)) {
        engine::Log::Warning("effects pool: \"{}\" has no clip \"StunFXStart\"", spawned.object->name);
        spawned.effect->ReturnNow();
        return nullptr;
    }
    animation->timeScale = 1.0f;
    animation->AddAnimation(0, "StunFX", true, 0.0f);
    // The end begins when the stun is over: its time counted from the start, less the opening.
    // A stun shorter than the opening ends as soon as the loop has begun.
    const float loopFor = std::max(_stunTime - animation->GetClipDuration("StunFXStart"), 1e-3f);
    // A stun of 2 s with an opening of 0.5 s leaves 1.5 s for the loop. A stun of 0.3 s would give
    // a negative delay, so the floor of 0.001 s applies.
    std::shared_ptr<engine::TrackEntry> end = animation->AddAnimation(0, "StunFXEnd", false, loopFor);
    // Only the closing clip returns the object by itself. If it could not be queued, or the stun
    // is cut short, ReleaseStunEffect brings the object back.
    if (end) {
        const engine::Ref<BPooledEffect> effect(spawned.effect);
        const std::uint64_t lease = spawned.lease;
        end->Complete.Add([effect, lease](engine::TrackEntry&) {
            if (BPooledEffect* e = effect.Get()) e->Return(lease);
        });
    }
    return spawned.object;
}

void BEffectsPool::ReleaseStunEffect(engine::GameObject* _effect) { ReturnNow(_effect); }

engine::GameObject* BEffectsPool::CreateCoalFireEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->coalFirePool, _position, "CoalFire", false);
}

engine::GameObject* BEffectsPool::CreateCoalProjectileEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    const Spawned spawned = Spawn(self->coalProjectilePool, _position);
    if (!spawned.object) return nullptr;
    auto* animation = spawned.object->GetComponentInChildren<engine::SkeletalAnimation>();
    // Loops until ReleaseCoalProjectileEffect is called; the flight is up to the caller, which
    // gets the object to move.
    if (!animation || !animation->SetAnimation(0, "CoalLoop", true)) {
        engine::Log::Warning("effects pool: \"{}\" has no clip \"CoalLoop\"", spawned.object->name);
        spawned.effect->ReturnNow();
        return nullptr;
    }
    animation->timeScale = 1.0f;
    return spawned.object;
}

void BEffectsPool::ReleaseCoalProjectileEffect(engine::GameObject* _effect) { ReturnNow(_effect); }

engine::GameObject* BEffectsPool::CreateCoalImpactEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->coalImpactPool, _position, "CoalImpact", false);
}

engine::GameObject* BEffectsPool::CreateHealEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    return PlayAt(self->healPool, _position, "Heal2", false);
}

engine::GameObject* BEffectsPool::CreateFightText() {
    BEffectsPool* self = Instance();
    return self ? PlayBanner(self->fightTextPool) : nullptr;
}

engine::GameObject* BEffectsPool::CreateDefeatText() {
    BEffectsPool* self = Instance();
    return self ? PlayBanner(self->defeatTextPool) : nullptr;
}

engine::GameObject* BEffectsPool::CreateOutOfTimeText() {
    BEffectsPool* self = Instance();
    return self ? PlayBanner(self->outOfTimePool) : nullptr;
}

BHealthChangePopup* BEffectsPool::CreateHealthChangeEffectAtPos(float _change, engine::Vec2 _position, bool _critical) {
    BEffectsPool* self = Instance();
    if (!self) return nullptr;
    const engine::Ref<BEffectsPool> ref(self);
    // Popups are spaced by at least one wait window. A request inside the window is put off by a
    // full window and then tried again; of two that wake together, the first takes the window and
    // the other waits once more. The caller gets null even though its popup may still appear.
    if (self->healthChangeRecentlySpawned) {
        BCoroutine::WaitAndPerform(
            [ref, _change, _position, _critical] {
                // Dropped if the pool that put it off is gone. The position is the one captured at
                // the request, so a late popup appears where the target was then.
                if (ref) CreateHealthChangeEffectAtPos(_change, _position, _critical);
            },
            healthChangeWaitWindow);
        return nullptr;
    }
    // Tested before the flag is set, so a missing pool doesn't close the window for a popup that
    // can't be shown.
    if (!self->healthChangePool) return nullptr;
    self->healthChangeRecentlySpawned = true;
    // The window reopens by time alone, whether or not the popup below could be made, so a failure
    // can't block later ones.
    BCoroutine::WaitAndPerform(
        [ref] {
            if (BEffectsPool* pool = ref.Get()) pool->healthChangeRecentlySpawned = false;
        },
        healthChangeWaitWindow);
    engine::GameObject* object = self->healthChangePool->Acquire();
    BHealthChangePopup* popup = object ? object->GetComponent<BHealthChangePopup>() : nullptr;
    if (!popup) {
        self->healthChangePool->Release(object);
        return nullptr;
    }
    // Popups take no BPooledEffect lease but are handed the pool itself. It is set before Show, so
    // the popup knows its pool from the moment it runs.
    popup->PoolHandle = self->healthChangePool;
    popup->Show(_change, _position, _critical);
    return popup;
}

BHealthChangePopup* BEffectsPool::CreateFrozenEffect(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self || !self->enemyFrozenPool) return nullptr;
    // Unlike the health popups, this one has no wait window: a request is served at once, from a
    // pool that starts with a single object.
    engine::GameObject* object = self->enemyFrozenPool->Acquire();
    BHealthChangePopup* popup = object ? object->GetComponent<BHealthChangePopup>() : nullptr;
    if (!popup) {
        self->enemyFrozenPool->Release(object);
        return nullptr;
    }
    popup->PoolHandle = self->enemyFrozenPool;
    popup->ShowFreeze(_position);
    return popup;
}

engine::GameObject* BEffectsPool::CreateCollectEffectAtPos(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self || !self->collectPool) return nullptr;
    engine::GameObject* object = self->collectPool->Acquire();
    if (!object) return nullptr;
    object->transform().SetPosition(_position);
    BPooledEffect* effect = object->GetComponent<BPooledEffect>();
    if (!effect) effect = object->AddComponent<BPooledEffect>();
    // There is no clip here whose completion could be hooked, so the lease itself is told to end
    // with the particles, and its number isn't needed.
    effect->Lease(self->collectPool, BPooledEffect::ReturnTrigger::ParticlesEnd);
    auto* emitter = object->GetComponent<engine::ParticleEmitter>();
    if (!emitter) {
        effect->ReturnNow();
        return nullptr;
    }
    // Particles left from the object's last use must go first, or they could show up again beside
    // the new burst.
    emitter->Clear();
    emitter->Play();
    return object;
}

engine::GameObject* BEffectsPool::CreatePoisonFX() {
    BEffectsPool* self = Instance();
    // The pool is null unless the mod was equipped when the pools were made, so callers may ask
    // for the effect without checking the mod first.
    return self ? PlayAtEnemyLead(self->poisonPool, "PoisonFX") : nullptr;
}

engine::GameObject* BEffectsPool::CreateCritFX(bool _fast) {
    BEffectsPool* self = Instance();
    return self ? PlayAtEnemyLead(self->critPool, _fast ? "CriticalHitFast" : "CriticalHitSlow") : nullptr;
}

engine::GameObject* BEffectsPool::CreateSapFX() {
    BEffectsPool* self = Instance();
    return self ? PlayAtEnemyLead(self->sapPool, "SapFX") : nullptr;
}

engine::GameObject* BEffectsPool::CreateGearFX(engine::Vec2 _position) {
    BEffectsPool* self = Instance();
    if (!self || !self->moreGearPool) return nullptr;
    engine::GameObject* object = self->moreGearPool->Acquire();
    if (!object) return nullptr;
    object->transform().SetPosition(_position);
    BPooledEffect* effect = object->GetComponent<BPooledEffect>();
    if (!effect) effect = object->AddComponent<BPooledEffect>();
    // The lease waits for the end of the clip named here, so it must be the same clip that is
    // played below; with another name the object would wait for an end that doesn't come.
    effect->Lease(self->moreGearPool, BPooledEffect::ReturnTrigger::SpriteClipEnd, std::string(GearClip));
    auto* animator = object->GetComponentInChildren<engine::SpriteSheetAnimator>();
    // If the clip can't start, its end can't return the object either, so it is given back by
    // hand.
    if (!animator || !animator->Play(GearClip)) {
        engine::Log::Warning("effects pool: \"{}\" has no sprite clip \"{}\"", object->name, GearClip);
        effect->ReturnNow();
        return nullptr;
    }
    return object;
}

}  // namespace game
