#include "content/characters/HeroineBattleClips.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/characters/HeroinePose.h"
#include "content/characters/HeroineSkeleton.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/Curve.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Assert.h"

namespace content::characters {

using engine::Curve;

namespace {

// How a heroine fights: seconds per strike and where in it the blow lands, how far her strikes
// carry her, the pace of her returns, charge and reactions, and which set of moves she uses.
enum class Moves {
    // Jab, cross and a high kick.
    Brawler,
    // Jab, cross and a flying knee.
    Sprinter,
    // Hammer fist, haymaker and a two-fisted slam.
    Crusher,
};

struct FightStyle {
    float strike[3];
    float contact[3];
    float lunge;
    float returnTime;
    float chargeLoop;
    float release;
    // Stretches the block, hit, stun and death clips.
    float heft;
    Moves moves;
};

FightStyle StyleOf(const HeroineLook& _look) {
    switch (_look.hair) {
    case HairStyle::Streak: return {{0.3f, 0.3f, 0.36f}, {0.5f, 0.5f, 0.5f}, 1.3f, 0.22f, 0.36f, 0.1f, 0.85f, Moves::Sprinter};
    case HairStyle::Braid: return {{0.5f, 0.52f, 0.55f}, {0.5f, 0.6f, 0.5f}, 0.7f, 0.38f, 0.56f, 0.2f, 1.2f, Moves::Crusher};
    case HairStyle::Flame: break;
    }
    return {{0.4f, 0.42f, 0.48f}, {0.5f, 0.55f, 0.5f}, 1.0f, 0.3f, 0.46f, 0.14f, 1.0f, Moves::Brawler};
}

// A standing leg angled by _thigh and _knee with the foot flat on the ground.
LimbPose Standing(float _thigh, float _knee) { return {_thigh, _knee, -(_thigh + _knee)}; }
LimbPose Arm(float _shoulder, float _elbow) { return {_shoulder, _elbow, 0.0f}; }

HeroinePose Pose(float _torso, float _head, LimbPose _frontLeg, LimbPose _backLeg, LimbPose _frontArm, LimbPose _backArm,
                 float _hipsX = 0.0f, float _hair = 0.0f) {
    HeroinePose pose;
    pose.torso = _torso;
    pose.head = _head;
    pose.legs = {_frontLeg, _backLeg};
    pose.arms = {_frontArm, _backArm};
    pose.hips.x = _hipsX;
    pose.hair = _hair;
    return pose;
}

// One moment of a battle clip. Planted moments stand on the lowest sole, lifted by _lift; the
// others keep their hips where they are (lying on the ground).
struct Beat {
    float time;
    HeroinePose pose;
    Curve curve;
    bool plant;
    float lift;
};

class BeatClip {
public:
    BeatClip(const HeroineLook& _look, std::string_view _name, float _length) : look(_look), name(_name), length(_length) {}

    BeatClip& At(float _time, const HeroinePose& _pose, Curve _curve = Curve::QuadInOut, bool _plant = true, float _lift = 0.0f) {
        SK_ASSERT(_time >= 0.0f && _time <= length + 1e-4f, "a beat lies inside its clip");
        SK_ASSERT(beats.empty() || _time > beats.back().time, "beats come in time order");
        beats.push_back({std::min(_time, length), _pose, _curve, _plant, _lift});
        return *this;
    }
    BeatClip& Event(std::string_view _name, float _time) {
        SK_ASSERT(_time >= 0.0f && _time <= length, "an event lies inside its clip");
        events.emplace_back(std::string(_name), _time);
        return *this;
    }

    engine::ClipData Build() const {
        SK_ASSERT(!beats.empty(), "a battle clip has at least one beat");
        std::vector<float> times = EvenTimes(length, std::max(8, static_cast<int>(length * 40.0f)));
        for (const Beat& beat : beats) times.push_back(beat.time);
        std::sort(times.begin(), times.end());
        times.erase(std::unique(times.begin(), times.end(), [](float _a, float _b) { return _b - _a < 1e-4f; }), times.end());
        engine::ClipBuilder clip(name, length);
        AddPoseKeys(clip, times, [this](float _t) { return PoseAt(_t); });
        for (const auto& [event, time] : events) clip.Event(event, time);
        return clip.Build();
    }

private:
    HeroinePose Settled(const Beat& _beat) const {
        return _beat.plant ? Planted(look.build, _beat.pose, _beat.lift) : _beat.pose;
    }

    HeroinePose PoseAt(float _t) const {
        if (_t <= beats.front().time) return Settled(beats.front());
        for (std::size_t i = 1; i < beats.size(); ++i) {
            const Beat& a = beats[i - 1];
            const Beat& b = beats[i];
            if (_t > b.time) continue;
            const float u = engine::EvaluateCurve(a.curve, (_t - a.time) / (b.time - a.time));
            // Between two standing moments the mix stands too, so the feet stay on the ground.
            if (a.plant && b.plant) return Planted(look.build, MixPoses(a.pose, b.pose, u), engine::Lerp(a.lift, b.lift, u));
            return MixPoses(Settled(a), Settled(b), u);
        }
        return Settled(beats.back());
    }

    const HeroineLook& look;
    std::string name;
    float length;
    std::vector<Beat> beats;
    std::vector<std::pair<std::string, float>> events;
};

// The stances every heroine fights from.
struct Stances {
    HeroinePose idle, ready, guard, guardBreath, guardRecoil, hurt, dazed, dazedSway, stagger, slump, lying;
    HeroinePose windup[3], strike[3], follow[3];
    HeroinePose gather, gatherShake, thrust, finish;
    float lift[3] = {0.0f, 0.0f, 0.0f};
};

Stances MakeStances(const HeroineLook& _look, const FightStyle& _style) {
    const float l = _style.lunge;
    Stances s;
    s.idle = IdlePose(_look, 0.0f);
    s.ready = Pose(-6, 4, Standing(20, -22), Standing(-18, -14), Arm(40, 100), Arm(25, 115), 0, 6);
    s.guard = Pose(6, 10, Standing(22, -26), Standing(-22, -16), Arm(55, 115), Arm(45, 122), -4, 4);
    s.guardBreath = Pose(7, 9, Standing(22, -28), Standing(-22, -18), Arm(52, 117), Arm(43, 124), -4, 8);
    s.guardRecoil = Pose(18, 2, Standing(14, -20), Standing(-30, -18), Arm(45, 125), Arm(38, 128), -18, 16);
    s.hurt = Pose(22, -18, Standing(28, -10), Standing(-30, -20), Arm(-30, 40), Arm(-50, 30), -20, 24);
    s.dazed = Pose(-18, 24, Standing(14, -30), Standing(-8, -26), Arm(4, 10), Arm(-4, 8), 0, -10);
    s.dazedSway = Pose(-8, -16, Standing(10, -24), Standing(-10, -30), Arm(-6, 14), Arm(6, 12), 6, 10);
    s.stagger = Pose(40, -20, Standing(36, -14), Standing(-20, -40), Arm(-40, 30), Arm(-70, 20), -30, 20);
    // Sinking onto her back, knees still up.
    s.slump = Pose(55, -10, {60, -30, 10}, {66, -40, 10}, Arm(110, 30), Arm(90, 30), -30, -30);
    // Flat on her back, arms flung past her head, legs along the floor.
    s.lying = Pose(86, -10, {93, 2, 8}, {97, -2, 8}, Arm(170, 10), Arm(150, 20), -10, -70);
    const HeroineBuild& b = _look.build;
    s.lying.hips.y = -(b.ankle + b.shin + b.thigh) + b.chest * 0.6f - (_look.hair == HairStyle::Braid ? 6.0f : 0.0f);
    // The braid lies along the floor past her head rather than through it.
    if (_look.hair == HairStyle::Braid) s.lying.hair = -160.0f;

    s.gather = Pose(8, -4, Standing(28, -40), Standing(-24, -30), Arm(-30, 70), Arm(-40, 60), -8, 14);
    s.gatherShake = Pose(11, -6, Standing(30, -46), Standing(-26, -36), Arm(-36, 76), Arm(-46, 64), -10, 26);
    s.thrust = Pose(-24, 10, Standing(36, -30), Standing(-34, -6), Arm(95, 0), Arm(90, 4), 30 * l, -16);
    s.finish = Pose(-10, 6, Standing(34, -34), Standing(-30, -10), Arm(70, 20), Arm(20, 110), 20 * l, -4);

    switch (_style.moves) {
    case Moves::Brawler:
    case Moves::Sprinter:
        // A jab with the near fist.
        s.windup[0] = Pose(-2, 4, Standing(20, -22), Standing(-18, -14), Arm(20, 120), Arm(30, 110), -6, 8);
        s.strike[0] = Pose(-14, 8, Standing(30, -26), Standing(-26, -8), Arm(88, 4), Arm(10, 120), 18 * l, -10);
        // A cross with the far fist, the body turning into it.
        s.windup[1] = Pose(4, 2, Standing(22, -24), Standing(-20, -14), Arm(50, 95), Arm(-10, 120), -8, 8);
        s.strike[1] = Pose(-18, 6, Standing(32, -30), Standing(-30, -6), Arm(20, 120), Arm(92, 6), 22 * l, -12);
        break;
    case Moves::Crusher:
        // A hammer fist brought down from over her head.
        s.windup[0] = Pose(8, -6, Standing(22, -24), Standing(-20, -14), Arm(170, 30), Arm(30, 100), -6, 10);
        s.strike[0] = Pose(-20, 10, Standing(34, -38), Standing(-28, -18), Arm(70, 10), Arm(20, 110), 14 * l, -8);
        // A haymaker swung round with the far arm.
        s.windup[1] = Pose(10, -4, Standing(24, -26), Standing(-22, -16), Arm(50, 95), Arm(-40, 60), -8, 10);
        s.strike[1] = Pose(-22, 8, Standing(34, -32), Standing(-30, -10), Arm(30, 110), Arm(100, 10), 18 * l, -10);
        break;
    }
    switch (_style.moves) {
    case Moves::Brawler:
        // A high kick: the knee chambers, the leg snaps out, and she lands in a wide stance.
        s.windup[2] = Pose(12, -2, {70, -110, 20}, Standing(-6, -14), Arm(30, 100), Arm(-20, 90), -4, 10);
        s.strike[2] = Pose(22, -10, {100, -4, 10}, Standing(-8, -6), Arm(10, 110), Arm(-40, 60), 10 * l, 20);
        break;
    case Moves::Sprinter:
        // A flying knee: a crouch, a leap at the enemy, the knee driven up.
        s.windup[2] = Pose(-4, 4, Standing(24, -52), Standing(-12, -50), Arm(-20, 80), Arm(-30, 70), -6, 12);
        s.strike[2] = Pose(-12, 6, {95, -120, 0}, {-30, -60, 10}, Arm(60, 60), Arm(-50, 40), 30 * l, -18);
        s.lift[2] = 40.0f;
        break;
    case Moves::Crusher:
        // Both fists raised high and slammed down in a deep crouch.
        s.windup[2] = Pose(14, -8, Standing(20, -18), Standing(-18, -12), Arm(175, 20), Arm(170, 24), -8, 12);
        s.strike[2] = Pose(-30, 12, Standing(40, -60), Standing(-30, -40), Arm(60, 5), Arm(56, 8), 16 * l, -12);
        break;
    }
    for (int i = 0; i < 2; ++i) s.follow[i] = MixPoses(s.strike[i], s.ready, 0.45f);
    s.follow[2] = s.finish;
    return s;
}

// A strike of the combo: from _from into the wind-up, the blow at its contact share of the clip
// (the effect trigger a moment before), a hold, and the follow-through it ends on.
engine::ClipData StrikeClip(const HeroineLook& _look, const Stances& _s, const FightStyle& _style, int _step,
                            const HeroinePose& _from) {
    const float length = _style.strike[_step], contact = length * _style.contact[_step];
    const std::string name = "Attack" + std::to_string(_step + 1);
    const float lift = _s.lift[_step];
    BeatClip clip(_look, name, length);
    clip.At(0.0f, _from, Curve::QuadOut)
        .At(contact * 0.55f, _s.windup[_step], Curve::QuadIn)
        .At(contact, _s.strike[_step], Curve::QuadOut, true, lift)
        .At(contact + (length - contact) * 0.3f, MixPoses(_s.strike[_step], _s.follow[_step], 0.15f), Curve::QuadInOut, true,
            lift * 0.8f)
        .At(length, _s.follow[_step]);
    clip.Event(HeroineEvents::VFXTrigger, contact - std::min(0.05f, contact * 0.3f)).Event(name + "Contact", contact);
    return clip.Build();
}

engine::ClipData Settle(const HeroineLook& _look, std::string_view _name, float _length, const HeroinePose& _from,
                        const HeroinePose& _to) {
    return BeatClip(_look, _name, _length).At(0.0f, _from, Curve::QuadInOut).At(_length, _to).Build();
}

}  // namespace

bool IsLoopingHeroineClip(std::string_view _clip) {
    return _clip == HeroineClips::Idle || _clip == HeroineClips::Run || _clip == HeroineClips::Block ||
           _clip == HeroineClips::Stun || _clip == HeroineClips::DeathIdle;
}

void AddHeroineBattleClips(engine::SkeletonData& _data, const HeroineLook& _look) {
    using namespace HeroineClips;
    const FightStyle style = StyleOf(_look);
    const Stances s = MakeStances(_look, style);
    const float h = style.heft;

    _data.Clip(StrikeClip(_look, s, style, 0, s.idle))
        .Clip(StrikeClip(_look, s, style, 1, s.follow[0]))
        .Clip(StrikeClip(_look, s, style, 2, s.follow[1]))
        .Clip(Settle(_look, Attack1Return, style.returnTime, s.follow[0], s.idle))
        .Clip(Settle(_look, Attack2Return, style.returnTime, s.follow[1], s.idle))
        .Clip(Settle(_look, Attack3ChargeReturn, style.returnTime * 1.3f, s.finish, s.idle));

    // The charge: into the gather, which loops between ChargeStart and ChargeEnd while attack is
    // held; on release the thrust lands at ChargeContact and she settles where Attack3 ends.
    const float chargeStart = 0.14f, chargeEnd = chargeStart + style.chargeLoop;
    const float contact = chargeEnd + style.release, length = contact + 0.42f;
    _data.Clip(BeatClip(_look, ChargeAttack, length)
                   .At(0.0f, s.follow[0], Curve::QuadOut)
                   .At(chargeStart, s.gather, Curve::SineInOut)
                   .At(chargeStart + style.chargeLoop * 0.5f, s.gatherShake, Curve::SineInOut)
                   .At(chargeEnd, s.gather, Curve::QuadIn)
                   .At(contact, s.thrust, Curve::QuadOut)
                   .At(contact + 0.12f, MixPoses(s.thrust, s.finish, 0.2f), Curve::QuadInOut)
                   .At(length, s.finish)
                   .Event(HeroineEvents::ChargeStart, chargeStart)
                   .Event(HeroineEvents::ChargeEnd, chargeEnd)
                   .Event(HeroineEvents::VFXTrigger, chargeEnd + style.release * 0.6f)
                   .Event(HeroineEvents::ChargeContact, contact)
                   .Build());

    const HeroinePose hurtEased = MixPoses(s.hurt, s.idle, 0.3f);
    _data.Clip(Settle(_look, BlockEnter, 0.1f, s.idle, s.guard))
        .Clip(BeatClip(_look, Block, 1.0f * h)
                  .At(0.0f, s.guard, Curve::SineInOut)
                  .At(0.5f * h, s.guardBreath, Curve::SineInOut)
                  .At(1.0f * h, s.guard)
                  .Build())
        .Clip(Settle(_look, BlockExit, 0.15f, s.guard, s.idle))
        .Clip(BeatClip(_look, TakeHitBlock, 0.25f * h)
                  .At(0.0f, s.guard, Curve::QuadOut)
                  .At(0.05f, s.guardRecoil, Curve::QuadInOut)
                  .At(0.25f * h, s.guard)
                  .Build())
        .Clip(BeatClip(_look, TakeHitNormal, 0.3f * h)
                  .At(0.0f, s.idle, Curve::QuadOut)
                  .At(0.06f, s.hurt, Curve::QuadInOut)
                  .At(0.3f * h, hurtEased)
                  .Build())
        .Clip(Settle(_look, TakeHitEnd, 0.25f * h, hurtEased, s.idle))
        .Clip(BeatClip(_look, StunEnter, 0.4f * h)
                  .At(0.0f, s.idle, Curve::QuadOut)
                  .At(0.1f, s.hurt, Curve::QuadInOut)
                  .At(0.4f * h, s.dazed)
                  .Build())
        .Clip(BeatClip(_look, Stun, 1.2f * h)
                  .At(0.0f, s.dazed, Curve::SineInOut)
                  .At(0.6f * h, s.dazedSway, Curve::SineInOut)
                  .At(1.2f * h, s.dazed)
                  .Build())
        .Clip(BeatClip(_look, StunExit, 0.4f * h)
                  .At(0.0f, s.dazed, Curve::QuadInOut)
                  .At(0.22f * h, MixPoses(s.ready, s.idle, 0.5f), Curve::QuadInOut)
                  .At(0.4f * h, s.idle)
                  .Build())
        .Clip(BeatClip(_look, Death, 1.1f * h)
                  .At(0.0f, s.idle, Curve::QuadOut)
                  .At(0.1f, s.hurt, Curve::QuadInOut)
                  .At(0.45f * h, s.stagger, Curve::QuadIn)
                  .At(0.62f * h, s.slump, Curve::QuadOut)
                  .At(0.8f * h, s.lying, Curve::QuadOut, false)
                  .At(1.1f * h, s.lying, Curve::Linear, false)
                  .Build())
        .Clip(BeatClip(_look, DeathIdle, 1.5f)
                  .At(0.0f, s.lying, Curve::Linear, false)
                  .At(1.5f, s.lying, Curve::Linear, false)
                  .Build());
}

}  // namespace content::characters
