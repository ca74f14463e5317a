#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/battle/RigPose.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

namespace content::battle::rigs {

// Which attack clips a rig carries: the brutes' "Attack1"/"Attack2" with contact events, the
// spinners' multi-hit "Attack", or the flyers' ground pound and throw.
enum class EnemyFamily { Brute, Spinner, Flyer };

// The stances a look strikes. Its clips are put together from them, so every look moves through
// the same beats in its own way.
struct EnemyPoses {
    RigPose rest;
    // Idle runs rest → each of these → rest, evenly spaced.
    std::vector<RigPose> idle;
    RigPose guard;
    std::vector<RigPose> guardIdle;
    RigPose guardRecoil;
    RigPose hurt;
    RigPose dazed;
    std::vector<RigPose> dazedIdle;
    RigPose fall;
    RigPose dead;
    // Brutes and flyers: the wind-up and the blow of "Attack1" and of "Attack2".
    RigPose windup1, strike1, windup2, strike2;
    // The look of rest once "Attack1"'s swing has come full circle (empty: rest itself).
    RigPose after1;
    // Spinners: the wind-up that blinks between windup and flash, the blow at impact, the pull back
    // between repeated blows, impactAgain (the same look as impact, so the blows repeat without a
    // jump) and spinEnd (the same look as rest, after the spinning parts have come round).
    RigPose windup, flash, impact, recoil, impactAgain, spinEnd;
};

// Seconds. Contacts are measured from the start of their clip.
struct EnemyTimings {
    float idle = 1.8f;
    float attack1 = 1.3f, contact1 = 0.8f;
    float attack2 = 1.2f, contact2 = 0.72f;
    // Spinner "Attack": rest → windup, one blink, the launch into the first blow, one repeat of
    // a blow, and the recovery.
    float windupIn = 0.3f, blink = 0.42f, launch = 0.12f, blow = 0.26f, recover = 0.4f;
    // Stretches the reaction clips (block, hits, stun, death): above 1 for heavy bodies.
    float weight = 1.0f;
};

struct EnemyRigRecipe {
    EnemyFamily family = EnemyFamily::Brute;
    // The first bone carries the body's main renderer.
    std::vector<engine::BoneData> bones;
    // Objects under the bones, hidden until a pose lights them.
    std::vector<std::string> glowParts;
    // Fades the whole body at death (a part on the first bone); otherwise the body stays.
    bool fadesOnDeath = false;
    EnemyPoses poses;
    EnemyTimings timing;
    // Hangs the shapes on the bone objects made under the rig root.
    std::function<void(engine::GameObject& _rig)> paint;
    // Top of the standing body above the floor (a flyer's includes its hover).
    float height = 300.0f;
    float shadowRadius = 120.0f;
    // Rig space, floor at y = 0: where a flyer's projectiles leave the body.
    engine::Vec2 projectileSpawn;
    // The stun stars, rig space.
    engine::Vec2 stunPos;
    float barWidth = 240.0f;
    // Height of the bars above the floor; unset, they float just over the body's top. A body as tall
    // as the screen allows carries them lower so they stay in view under the battle zoom.
    std::optional<float> barHeight;
};

// The clip names a family's rig has and whether each loops.
struct EnemyClipInfo {
    std::string_view name;
    bool loops;
};
std::vector<EnemyClipInfo> EnemyClipList(EnemyFamily _family);

// Bones, parts and every clip of the look.
std::shared_ptr<const engine::SkeletonData> BuildEnemySkeleton(const EnemyRigRecipe& _recipe);

// The looks, one builder per family file.
EnemyRigRecipe ScubaRecipe();
EnemyRigRecipe TankRecipe();
EnemyRigRecipe SpinnerRecipe();
EnemyRigRecipe DrillerRecipe();
EnemyRigRecipe TutorialRecipe();
EnemyRigRecipe SquidRecipe();
EnemyRigRecipe ViduriRecipe();

// Draws on the bones of a freshly made rig.
class RigPainter {
public:
    explicit RigPainter(engine::GameObject& _rig) : rig(_rig) {}

    // A new shape layer on the bone, sorted at FirstEnemyOrder + _layer.
    engine::ShapeRenderer& On(std::string_view _bone, int _layer);
    // A shape layer on a new object named _part under the bone (a glow part the clips fade).
    engine::ShapeRenderer& Part(std::string_view _bone, std::string_view _part, int _layer);

private:
    engine::GameObject& rig;
};

// Shorthands for writing poses in the look files.
RigPose PoseOf(std::initializer_list<std::pair<const char*, BonePose>> _bones);
inline BonePose Turn(float _degrees) { return {{}, _degrees, {1.0f, 1.0f}}; }
inline BonePose Move(engine::Vec2 _move, float _degrees = 0.0f, engine::Vec2 _scale = {1.0f, 1.0f}) {
    return {_move, _degrees, _scale};
}
inline BonePose Stretch(engine::Vec2 _scale, float _degrees = 0.0f) { return {{}, _degrees, _scale}; }
// The pose with _bones' turns added.
RigPose Turned(RigPose _pose, std::initializer_list<std::pair<const char*, float>> _bones);

// Sorting orders of enemy bodies start here, level with the heroines.
inline constexpr int FirstEnemyOrder = 100;

engine::Color Shade(engine::Color _color, float _factor);

}  // namespace content::battle::rigs
