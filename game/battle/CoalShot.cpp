/*
 * Throws a coal projectile at the heroine and settles how it ends. Launch shows the fire effect,
 * takes a projectile from the pool or makes a bare one, and hooks a shared Flight to the motion
 * the caller builds. On each update Flight::Check may end the flight early, for a death, a held
 * shield or the shield mod; otherwise Arrive deals the hit at the end of the motion. Both finish
 * through End, which acts only once. The caller must bind its tweens to the projectile, because
 * End stops them through it.
 */
#include "game/battle/CoalShot.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderMath.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/BEffectsPool.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/mods/BShieldMod.h"

namespace game {

namespace {

// Whether the point lies in the shield the heroine holds up: the ellipse inside what it draws.
bool InShield(const BAgent& _heroine, engine::Vec2 _point) {
    const engine::GameObject* shield = _heroine.ShieldEffect();
    if (!shield) return false;
    const std::optional<engine::Rect> drawn = engine::DrawnBounds(*shield);
    // Nothing drawn or an empty size counts as no shield, which also keeps the divisions below
    // away from zero.
    if (!drawn || drawn->width <= 0.0f || drawn->height <= 0.0f) return false;
    const engine::Vec2 centre = drawn->Center();
    const float dx = (_point.x - centre.x) / (drawn->width * 0.5f);
    const float dy = (_point.y - centre.y) / (drawn->height * 0.5f);
    // For a shield 200 wide and 300 high, a point 50 right of and 75 above the centre gives 0.25 +
    // 0.25 = 0.5 and is inside; the corner of the bounds gives 2 and is outside.
    return dx * dx + dy * dy <= 1.0f;
}

// What the motion's callbacks share: who threw it, what flies and whether it has ended.
struct Flight {
    engine::Ref<BEnemyAgent> source;
    engine::Ref<engine::GameObject> projectile;
    bool pooled = false;
    bool ended = false;
    CoalShot::Settings settings;
    engine::TweenHandle motion;

    void Hit(bool _critical) const {
        BEnemyAgent* thrower = source.Get();
        // The packet names its thrower, so a coal whose thrower is gone deals nothing.
        if (!thrower) return;
        BattleManager::AttackOpponent(std::make_shared<AttackPacket>(engine::Ref<BattleCombatant>(thrower),
                                                                     settings.attackStat, settings.attackPower, _critical));
    }

    void End() {
        if (ended) return;
        // Set first, so that Check, Arrive or a second End finds the flight closed.
        ended = true;
        engine::GameObject* object = projectile.Get();
        if (!object) return;
        // The motion and the spins beside it are all bound to the projectile.
        engine::TweenSystem::Current().Kill(object);
        BEffectsPool::CreateCoalImpactEffectAtPos(object->transform().GetPosition());
        if (pooled) BEffectsPool::ReleaseCoalProjectileEffect(object);
        else object->GetWorld().Destroy(object);
    }

    // The early cutoff, on every update of the motion.
    void Check() {
        if (ended) return;
        const BEnemyAgent* thrower = source.Get();
        // A dead or vanished thrower, or a dead heroine, ends the coal without a hit.
        if (!thrower || thrower->IsDead() || !enemy_kind::HeroineAlive()) {
            End();
            return;
        }
        const float duration = motion.Duration();
        // Share of the motion played, with a zero duration counting as finished. At a cutoff of
        // 0.8, a 2 second flight meets the shield mod after 1.6 seconds.
        const float elapsed = duration > 0.0f ? motion.Elapsed() / duration : 1.0f;
        const BAgent* heroine = PlayerLeadAgent();
        const engine::GameObject* object = projectile.Get();
        const bool blocked = heroine && object && heroine->IsBlocking() && InShield(*heroine, object->transform().GetPosition());
        const bool shielded = BShieldMod::IsDefending && elapsed > settings.shieldCutoff;
        if (blocked || shielded) {
            // A coal stopped by a shield still sends its attack, but never as a critical one.
            Hit(false);
            End();
        }
    }

    void Arrive() {
        if (ended) return;
        const BEnemyAgent* thrower = source.Get();
        // The stun is looked up on arrival, not at the throw, so a stun that ended during the
        // flight no longer makes the hit critical.
        if (thrower && !thrower->IsDead() && enemy_kind::HeroineAlive()) Hit(enemy_kind::HeroineIsStunned());
        End();
    }
};

}  // namespace

bool CoalShot::TargetPoint(engine::Vec2& _target) {
    BattleCombatant* lead = BattleManager::PlayerPartyLead();
    if (!lead) return false;
    const BAgent* heroine = PlayerLeadAgent();
    // Half her image height above her position, 200 for a height of 400; a lead that is not an
    // agent is aimed at directly. Without a lead _target stays untouched.
    _target = lead->transform().GetPosition() + engine::Vec2{0.0f, heroine ? heroine->ImageHeight() * 0.5f : 0.0f};
    return true;
}

engine::Vec2 CoalShot::SpawnPosition(const engine::GameObject* _spawnPoint, const BEnemyAgent& _source) {
    return _spawnPoint ? _spawnPoint->transform().GetPosition() : _source.transform().GetPosition();
}

void CoalShot::ThrowStraightAcross(BEnemyAgent& _source, engine::Vec2 _from, float _attackStat, float _attackPower,
                                   float _seconds) {
    engine::Vec2 target;
    if (!TargetPoint(target)) return;
    Launch(_source, _from, {_attackStat, _attackPower, 0.8f}, [target, _seconds](engine::Transform& _projectile) {
        // Only the target's x is used, so the coal keeps its starting height. The point is fixed
        // at the throw and does not follow her.
        const engine::Vec2 end{target.x, _projectile.GetPosition().y};
        return engine::TweenMove(_projectile, end, _seconds).SetEase(engine::Ease::InCirc);
    });
}

void CoalShot::Launch(BEnemyAgent& _source, engine::Vec2 _position, const Settings& _settings, const Motion& _motion) {
    BEffectsPool::CreateCoalFireEffectAtPos(_position);
    auto flight = std::make_shared<Flight>();
    flight->source = &_source;
    flight->settings = _settings;
    engine::GameObject* projectile = BEffectsPool::CreateCoalProjectileEffectAtPos(_position);
    // Remembers where the projectile came from, as End must release a pooled one but destroy one
    // created here.
    flight->pooled = projectile != nullptr;
    if (!projectile) {
        projectile = _source.GetWorld().CreateObject("CoalProjectile");
        projectile->transform().SetPosition(_position);
    }
    flight->projectile = projectile;

    flight->motion = _motion(projectile->transform());
    // A motion that is not running would never call back, so the flight is closed here, with the
    // impact effect but no hit.
    if (!flight->motion.IsActive()) {
        flight->End();
        return;
    }
    // The callbacks hold the flight; it goes when the motion dies.
    flight->motion.OnUpdate([flight] { flight->Check(); }).OnComplete([flight] { flight->Arrive(); });
}

}  // namespace game
