/*
 * Turns a look's recipe of bones, stances and timings into the skeleton data its animation plays,
 * and supplies the helpers that draw on the resulting bones. BuildEnemySkeleton registers bones
 * and parts first, then strings the stances into timed clips: loops, single blows or the multi-hit
 * attack, depending on the family. Clips meant to follow one another meet on a shared pose such as
 * rest, guard or dazed, so the body doesn't jump between them. Drawing comes afterwards, because
 * RigPainter finds bone objects by name and they must already exist under the rig.
 */
#include "content/battle/EnemyRig.h"

#include "content/battle/EnemyBodies.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

namespace content::battle::rigs {

using engine::Curve;

namespace {

// A pose the look left empty falls back to another.
const RigPose& Or(const RigPose& _pose, const RigPose& _fallback) {
    // Only the bones decide: a pose that sets nothing but glow or opacity still counts as empty.
    // The result refers to one of the arguments, so both must outlive its use.
    return _pose.bones.empty() ? _fallback : _pose;
}

// rest → each pose → rest, evenly spaced over the loop.
PosedClip Cycle(std::string_view _name, float _length, const RigPose& _home, const std::vector<RigPose>& _between) {
    PosedClip clip(std::string(_name), _length);
    // Two poses over 1.8 s give a step of 0.6, with keys at 0, 0.6, 1.2 and 1.8. With no poses,
    // the two home keys hold the body still.
    const float step = _length / static_cast<float>(_between.size() + 1);
    clip.Key(0.0f, _home, Curve::SineInOut);
    for (std::size_t i = 0; i < _between.size(); ++i) clip.Key(step * static_cast<float>(i + 1), _between[i], Curve::SineInOut);
    // Ending on the pose of the first key lets the loop wrap without a jump.
    return clip.Key(_length, _home);
}

// A blow that lands at _contact: the body coils into the wind-up, gathers itself (the glow
// flares: the telegraph), snaps into the blow, holds it a moment and recovers.
PosedClip Blow(std::string_view _name, float _length, float _contact, const RigPose& _rest, const RigPose& _windup,
               const RigPose& _strike, const RigPose& _after, std::string_view _event) {
    // Keeps the keys below in rising order. A contact at 0.8 in a 1.3 s clip puts them at 0,
    // 0.496, 0.7, 0.8, 1.0 and 1.3; a contact below about 0.26 would put the coil before the
    // wind-up.
    SK_ASSERT(_contact > 0.3f && _contact + 0.3f < _length, "a blow has room for its wind-up and recovery");
    // The weight above 1 asks for a pose beyond the wind-up itself.
    RigPose coiled = MixRigPoses(_rest, _windup, 1.12f);
    coiled.glow = 1.0f;
    RigPose landed = _strike;
    landed.glow = 0.5f;
    PosedClip clip(std::string(_name), _length);
    clip.Key(0.0f, _rest, Curve::QuadOut)
        .Key(_contact * 0.62f, _windup, Curve::QuadInOut)
        .Key(_contact - 0.1f, coiled, Curve::CubicIn)
        .Key(_contact, landed, Curve::QuadOut)
        .Key(_contact + 0.2f, MixRigPoses(_strike, _after, 0.12f), Curve::QuadInOut)
        .Key(_length, _after);
    if (!_event.empty()) clip.Event(_event, _contact);
    return clip;
}

// The multi-hit attack: wind-up, one blink (jumped back to for every further blow), the launch
// into the first blow, one blow (jumped back to for every further blow) and the recovery.
PosedClip SpinAttack(const EnemyPoses& _p, const EnemyTimings& _t) {
    // Each mark adds to the one before. The default timings give blinkStart 0.3, blinkStop 0.72,
    // hit 0.84, over 1.1 and end 1.5.
    const float blinkStart = _t.windupIn, blinkStop = blinkStart + _t.blink;
    const float hit = blinkStop + _t.launch, over = hit + _t.blow, end = over + _t.recover;
    RigPose flash = _p.flash;
    flash.glow = 1.0f;
    PosedClip clip(std::string(EnemyClips::Attack), end);
    // The wind-up is keyed at both ends of the blink, and impact and impactAgain at both ends of
    // the blow, so jumping back over either stretch lands on the same look.
    clip.Key(0.0f, _p.rest, Curve::QuadOut)
        .Key(blinkStart, _p.windup, Curve::SineInOut)
        .Key(blinkStart + _t.blink * 0.5f, flash, Curve::SineInOut)
        .Key(blinkStop, _p.windup, Curve::QuadIn)
        .Key(hit, _p.impact, Curve::SineInOut)
        .Key(hit + _t.blow * 0.5f, _p.recoil, Curve::SineInOut)
        .Key(over, _p.impactAgain, Curve::QuadInOut)
        .Key(end, Or(_p.spinEnd, _p.rest));
    // These events mark the limits of the two repeatable stretches; they must stay on the same
    // times as the keys above.
    clip.Event(EnemyEvents::BlinkStart, blinkStart)
        .Event(EnemyEvents::BlinkStop, blinkStop)
        .Event(EnemyEvents::AttackHit, hit)
        .Event(EnemyEvents::AttackOver, over);
    return clip;
}

}  // namespace

// A bone listed twice keeps its last value.
RigPose PoseOf(std::initializer_list<std::pair<const char*, BonePose>> _bones) {
    RigPose pose;
    for (const auto& [bone, value] : _bones) pose[bone] = value;
    return pose;
}

// Works on its own copy, so the caller's pose is unchanged. Turns add up without wrapping here: 10
// degrees plus 360 is stored as 370.
RigPose Turned(RigPose _pose, std::initializer_list<std::pair<const char*, float>> _bones) {
    for (const auto& [bone, degrees] : _bones) _pose[bone].turn += degrees;
    return _pose;
}

// Alpha is kept, and a factor above 1 brightens without a clamp here.
engine::Color Shade(engine::Color _color, float _factor) {
    return {_color.r * _factor, _color.g * _factor, _color.b * _factor, _color.a};
}

// Repeated calls on one bone add further renderers. Layers from -1 to 49 stay above the ground
// shadow and below the health canvas, which BuildEnemyBody sorts at 98 and 150.
engine::ShapeRenderer& RigPainter::On(std::string_view _bone, int _layer) {
    engine::Transform* bone = rig.transform().FindInDescendants(_bone);
    SK_ASSERT(bone != nullptr, "an enemy's bones are made before its body is drawn");
    auto* shapes = bone->gameObject().AddComponent<engine::ShapeRenderer>();
    shapes->sortingOrder = FirstEnemyOrder + _layer;
    return *shapes;
}

// The shapes get an object of their own so they can fade apart from the bone's other shapes. For a
// glow, _part must match a name in the recipe's glowParts.
engine::ShapeRenderer& RigPainter::Part(std::string_view _bone, std::string_view _part, int _layer) {
    engine::Transform* bone = rig.transform().FindInDescendants(_bone);
    SK_ASSERT(bone != nullptr, "an enemy's bones are made before its body is drawn");
    engine::GameObject* part = bone->gameObject().GetWorld().CreateObject(std::string(_part), bone);
    auto* shapes = part->AddComponent<engine::ShapeRenderer>();
    shapes->sortingOrder = FirstEnemyOrder + _layer;
    return *shapes;
}

// Must agree with the clips BuildEnemySkeleton adds, and its loop flags with IsLoopingEnemyClip.
std::vector<EnemyClipInfo> EnemyClipList(EnemyFamily _family) {
    using namespace EnemyClips;
    std::vector<EnemyClipInfo> clips{{Idle, true},          {AttackEnd, false},    {BlockEnter, false}, {Block, true},
                                     {BlockExit, false},    {TakeHitNormal, false}, {TakeHitBlock, false},
                                     {TakeHitEnd, false},   {StunEnter, false},    {Stun, true},        {StunExit, false},
                                     {Death, false},        {DeathIdle, true}};
    if (_family == EnemyFamily::Spinner) {
        clips.push_back({Attack, false});
    } else {
        clips.push_back({Attack1, false});
        clips.push_back({Attack2, false});
    }
    return clips;
}

std::shared_ptr<const engine::SkeletonData> BuildEnemySkeleton(const EnemyRigRecipe& _recipe) {
    SK_ASSERT(!_recipe.bones.empty(), "an enemy rig has a body bone");
    auto data = std::make_shared<engine::SkeletonData>();
    PosedRig rig;
    for (const engine::BoneData& bone : _recipe.bones) {
        data->Bone(bone.name, bone.parent, bone.position, bone.rotation, bone.scale);
        rig.bones.push_back(bone.name);
    }
    for (const std::string& glow : _recipe.glowParts) data->Part(glow, engine::Color::White(), false);
    rig.glowParts = _recipe.glowParts;
    // Without this, bodyPart stays unset and the body is not registered as a part.
    if (_recipe.fadesOnDeath) {
        rig.bodyPart = _recipe.bones.front().name;
        data->Part(rig.bodyPart);
    }

    const EnemyPoses& p = _recipe.poses;
    const EnemyTimings& t = _recipe.timing;
    const float w = t.weight;
    // Ends TakeHitNormal and starts TakeHitEnd, so the recovery picks up exactly where the hit
    // stopped.
    const RigPose hurtEased = MixRigPoses(p.hurt, p.rest, 0.3f);
    const RigPose shakeOff = MixRigPoses(p.guard, p.rest, 0.6f);
    // Every clip is built against rig, so its bones and parts have to be complete before the first
    // call.
    const auto add = [&](const PosedClip& _clip) { data->Clip(_clip.Build(rig)); };
    using namespace EnemyClips;

    add(Cycle(Idle, t.idle, p.rest, p.idle));
    add(PosedClip(std::string(AttackEnd), 0.3f * w)
            .Key(0.0f, p.rest, Curve::SineInOut)
            .Key(0.14f * w, MixRigPoses(p.rest, p.idle.empty() ? p.rest : p.idle.front(), 0.6f), Curve::SineInOut)
            .Key(0.3f * w, p.rest));
    add(PosedClip(std::string(BlockEnter), 0.2f * w).Key(0.0f, p.rest, Curve::BackOut).Key(0.2f * w, p.guard));
    add(Cycle(Block, 0.9f * w, p.guard, p.guardIdle));
    add(PosedClip(std::string(BlockExit), 0.25f * w).Key(0.0f, p.guard, Curve::QuadInOut).Key(0.25f * w, p.rest));
    // The snap into hurt takes 0.06 s whatever the weight; only the easing after it stretches. At
    // weight 1.5 the clip lasts 0.48 s. Such fixed times also occur in the blocked hit, stun and
    // death, and a weight above 0.25 keeps all their keys in order.
    add(PosedClip(std::string(TakeHitNormal), 0.32f * w)
            .Key(0.0f, p.rest, Curve::QuadOut)
            .Key(0.06f, p.hurt, Curve::QuadInOut)
            .Key(0.32f * w, hurtEased));
    add(PosedClip(std::string(TakeHitBlock), 0.28f * w)
            .Key(0.0f, p.guard, Curve::QuadOut)
            .Key(0.05f, p.guardRecoil, Curve::QuadInOut)
            .Key(0.28f * w, p.guard));
    add(PosedClip(std::string(TakeHitEnd), 0.28f * w).Key(0.0f, hurtEased, Curve::QuadInOut).Key(0.28f * w, p.rest));
    add(PosedClip(std::string(StunEnter), 0.4f * w)
            .Key(0.0f, p.rest, Curve::QuadOut)
            .Key(0.1f, p.hurt, Curve::QuadInOut)
            .Key(0.4f * w, p.dazed));
    add(Cycle(Stun, 1.3f * w, p.dazed, p.dazedIdle));
    add(PosedClip(std::string(StunExit), 0.45f * w)
            .Key(0.0f, p.dazed, Curve::QuadInOut)
            .Key(0.25f * w, shakeOff, Curve::QuadInOut)
            .Key(0.45f * w, p.rest));

    const float death = 1.0f * w;
    RigPose gone = p.dead;
    // The body falls fully visible and fades only over the last 28% of the clip, after reaching
    // the dead pose.
    if (_recipe.fadesOnDeath) gone.opacity = 0.0f;
    add(PosedClip(std::string(Death), death)
            .Key(0.0f, p.rest, Curve::QuadOut)
            .Key(0.1f, p.hurt, Curve::QuadIn)
            .Key(death * 0.45f, p.fall, Curve::QuadIn)
            .Key(death * 0.72f, p.dead, Curve::QuadOut)
            .Key(death, gone));
    // Both keys hold Death's final pose, so a faded body stays hidden. AddLootArea also poses the
    // rig with this clip to measure the tap box.
    add(PosedClip(std::string(DeathIdle), 1.5f).Key(0.0f, gone).Key(1.5f, gone));

    switch (_recipe.family) {
    case EnemyFamily::Brute:
        add(Blow(Attack1, t.attack1, t.contact1, p.rest, p.windup1, p.strike1, Or(p.after1, p.rest),
                 EnemyEvents::Attack1Contact));
        add(Blow(Attack2, t.attack2, t.contact2, p.rest, p.windup2, p.strike2, p.rest, EnemyEvents::Attack2Contact));
        break;
    case EnemyFamily::Flyer:
        // The flyers' sequences time their pound and throw from the clip lengths, not from events.
        add(Blow(Attack1, t.attack1, t.contact1, p.rest, p.windup1, p.strike1, p.rest, {}));
        add(Blow(Attack2, t.attack2, t.contact2, p.rest, p.windup2, p.strike2, p.rest, {}));
        break;
    case EnemyFamily::Spinner:
        add(SpinAttack(p, t));
        break;
    }
    return data;
}

}  // namespace content::battle::rigs
