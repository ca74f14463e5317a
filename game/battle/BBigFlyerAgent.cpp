/*
 * Runs the big flyer's projectile attack and supplies its numbers from the Viduri table. One
 * routine plays the clip, reports the wind-up, releases the shot partway through and normally
 * lasts until both clip and flight are over; the travel time is picked first so that the reports
 * can aim at the landing. Patterns 2 and 3 build a tween sequence from points fixed at launch and
 * hand it to CoalShot, so a heroine who moves afterwards is not followed.
 */
#include "game/battle/BBigFlyerAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/CoalShot.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
using Table = DesignValues::Viduri;
constexpr FlyerTuning Tuning = FlyerTuning::Of<Table>();
// Share of the "Attack2" clip at which the projectile leaves (and up to which the wind-up shows).
constexpr float WarningShare = 0.45f;
constexpr float SwerveDistance = 150.0f;
constexpr float LoopDrop = 200.0f;
constexpr float JumpHeight = 100.0f;

engine::Vec2 Normalised(engine::Vec2 _v) {
    // A zero vector, when start and target coincide, gives the unit vector to the right instead of
    // a division by zero.
    const float length = std::sqrt(_v.x * _v.x + _v.y * _v.y);
    return length > 0.0f ? _v / length : engine::Vec2{1.0f, 0.0f};
}
}  // namespace

float BBigFlyerAgent::BlockCooldownTime() const { return Tuning.BlockCooldownTime; }
float BBigFlyerAgent::idleTime() const { return Tuning.IdleTimeNow(); }
float BBigFlyerAgent::AttackWeight() const { return Tuning.Weight(AgentActions::Attack); }
float BBigFlyerAgent::DoNothingWeight() const { return Tuning.Weight(AgentActions::DoNothing); }
float BBigFlyerAgent::Attack2Weight() const { return Tuning.Weight(AgentActions::Attack2); }

float BBigFlyerAgent::baseHealthStat() const { return Tuning.Stats.Health; }
float BBigFlyerAgent::baseStaminaStat() const { return Tuning.Stats.Stamina; }
float BBigFlyerAgent::baseAttackStat() const { return Tuning.Stats.Attack; }
float BBigFlyerAgent::baseShieldStat() const { return Tuning.Stats.Shield; }
float BBigFlyerAgent::attack1Power() const { return Tuning.Attack1Power; }
float BBigFlyerAgent::attack2Power() const { return Tuning.Attack2Power; }
float BBigFlyerAgent::attackCooldownTime() const { return Tuning.AttackCooldownTime; }
float BBigFlyerAgent::staminaForAttack() const { return Tuning.StaminaForAttack; }

engine::Vec2 BBigFlyerAgent::SpawnPosition() const { return CoalShot::SpawnPosition(shockwaveSpawnPoint.Get(), *this); }

engine::Vec2 BBigFlyerAgent::RendererPosition() const {
    const engine::Renderer* body = Rend();
    return body ? body->transform().GetPosition() : transform().GetPosition();
}

engine::RoutineHandle BBigFlyerAgent::DoBasicAttack(int _variation) { return StartRoutine(basicAttack(_variation)); }

engine::Routine BBigFlyerAgent::basicAttack(int _variation) {
    if (!canAttack) co_return;
    onStartAttack();
    safePlayClip("Attack2");
    safePlayAudio(effectsData.AttackSounds, engine::Random::Range(0.9f, 1.1f), 0.5f);
    const float total = getTimeForClip("Attack2");
    const float warningTime = WarningShare * total;
    // Drawn now, so the wind-up can run to the landing of the shot: patterns 2 and 3 fly their
    // travel on the game clock, the plain throw on the flyer's own.
    const float travel = _variation == 3   ? Table::Pattern3TravelTime.floatValue()
                         : _variation == 2 ? Table::Pattern2TravelTime.floatValue()
                                           : Table::Pattern1TravelTime.floatValue();
    // Pattern 1 is divided by TimeModifier just as in PatternVariation1; the two must agree, or
    // the wind-up would miss the landing. A travel of 1 second at modifier 1.25 flies 0.8.
    const float flight = _variation == 2 || _variation == 3 ? travel : travel / TimeModifier();
    float landTime = warningTime + flight;
    float timer = 0.0f;
    bool launched = false;
    bool landed = false;
    for (;;) {
        if (isDead || !enemy_kind::HeroineAlive()) break;
        // The last report is 1, as the shot lands; the attack lasts until then.
        if (!landed) {
            const float share = enemy_kind::WindUpShare(timer, landTime);
            sendTelegraphUpdate(share, landTime);
            landed = share >= 1.0f;
        }
        // The longer of the two holds the attack open: a clip of 2 seconds releases at 0.9, so a
        // flight of 1 leaves the end to the clip, while a flight of 1.5 extends it to 2.4.
        if (timer >= std::max(total, landTime)) break;
        if (timer >= warningTime && !launched) {
            if (_variation == 3) PatternVariation3(rawAttackStat(), attack1Power(), travel);
            else if (_variation == 2) PatternVariation2(rawAttackStat(), attack1Power(), travel);
            else PatternVariation1(rawAttackStat(), attack1Power(), SpawnPosition(), travel);
            launched = true;
            // The release falls on the first frame at or past warningTime, so the landing moves
            // with it: due at 0.9 but thrown at 0.92, a flight of 1 lands at 1.92.
            landTime = timer + flight;
            decreaseStaminaByValue(staminaForAttack());
        }
        co_await engine::NextFrame{};
        // The clip's length was already stretched to game time.
        timer += engine::Time::DeltaTime();
        // A hit that super armour does not hold off ends the attack; before the release it also
        // cancels the shot and its stamina cost.
        if (shouldBreakForTakeDamage()) break;
    }
    // Each break out of the loop comes through here. Setting canAttack directly skips doCooldown,
    // so no cooldown follows.
    onEndAttack();
    canAttack = true;
}

void BBigFlyerAgent::PatternVariation1(float _attackStat, float _attackPower, engine::Vec2 _from, float _travelTime) {
    CoalShot::ThrowStraightAcross(*this, _from, _attackStat, _attackPower, _travelTime / TimeModifier());
}

void BBigFlyerAgent::PatternVariation2(float _attackStat, float _attackPower, float _travelTime) {
    engine::Vec2 target;
    if (!CoalShot::TargetPoint(target)) return;
    const engine::Vec2 start = SpawnPosition();
    const engine::Vec2 mid = (target + start) * 0.5f;
    const engine::Vec2 d = Normalised(target - start);
    // The two perpendiculars to the flight line. From (400, 0) to (-400, 0), d is (-1, 0), p1 (0,
    // -1) and p2 (0, 1), so the shot passes (0, 0), (0, -150) and (0, 150) before the target.
    const engine::Vec2 p1{-d.y, d.x};
    const engine::Vec2 p2{d.y, -d.x};
    const float leg = _travelTime * 0.25f;
    CoalShot::Launch(*this, RendererPosition(), {_attackStat, _attackPower, 0.1f}, [=](engine::Transform& _projectile) {
        engine::TweenRotate(_projectile, -180.0f, 0.1f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Incremental);
        return engine::TweenHandle(
            engine::TweenSystem::Current()
                .CreateSequence(&_projectile.gameObject())
                .Append(engine::TweenMove(_projectile, mid, leg).SetEase(engine::Ease::InQuad))
                .Append(engine::TweenMove(_projectile, mid + p1 * SwerveDistance, leg).SetEase(engine::Ease::InOutCirc))
                .Append(engine::TweenMove(_projectile, mid + p2 * SwerveDistance, leg).SetEase(engine::Ease::InOutCirc))
                .Append(engine::TweenMove(_projectile, target, leg).SetEase(engine::Ease::Linear)));
    });
}

void BBigFlyerAgent::PatternVariation3(float _attackStat, float _attackPower, float _travelTime) {
    engine::Vec2 target;
    if (!CoalShot::TargetPoint(target)) return;
    const engine::Vec2 start = SpawnPosition();
    const engine::Vec2 mid = (target + start) * 0.5f + engine::Vec2{0.0f, -LoopDrop};
    const engine::Vec2 outLeft = start + engine::Vec2{-engine::Camera2D::DesignWidth, 0.0f};
    const float travel = _travelTime;
    CoalShot::Launch(*this, RendererPosition(), {_attackStat, _attackPower, 0.01f}, [=](engine::Transform& _projectile) {
        // Both turns wait for a seam of the path: the first for the return jump at 0.35 of the
        // travel, the second for the dive at 0.35 + 0.43 = 0.78.
        engine::TweenRotate(_projectile, 180.0f, 0.1f).SetEase(engine::Ease::Linear).SetDelay(travel * 0.35f);
        engine::TweenRotate(_projectile, 359.0f, 0.05f).SetEase(engine::Ease::Linear).SetDelay(travel * 0.78f);
        // The shares 0.35, 0.43 and 0.22 add up to 1, so the path takes the travel time on which
        // basicAttack bases its landing; changing one means adjusting the others and the delays
        // above. The negative jump height bows the way back in the opposite direction.
        return engine::TweenHandle(
            engine::TweenSystem::Current()
                .CreateSequence(&_projectile.gameObject())
                .Append(engine::TweenJump(_projectile, outLeft, JumpHeight, 1, travel * 0.35f).SetEase(engine::Ease::OutQuad))
                .Append(engine::TweenJump(_projectile, mid, -JumpHeight, 1, travel * 0.43f).SetEase(engine::Ease::InOutQuad))
                .Append(engine::TweenMove(_projectile, target, travel * 0.22f).SetEase(engine::Ease::InQuad)));
    });
}

}  // namespace game
