#include "content/friends/FriendlyMonsterRig.h"

#include <map>

#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletonData.h"

namespace content::friends {

namespace {

using engine::Curve;
using engine::Vec2;

// How a kind moves while it waits: a breathing squash, a hop in place and a swing of the arms.
struct IdleStyle {
    float period;
    // Body squash: x and y scale at the low point of a breath.
    Vec2 squash;
    // Height of the little bounce at the top of each breath.
    float bounce;
    // Degrees each arm swings either way.
    float armSwing;
    // ArmR held raised by this many degrees (the coach waves).
    float armRaise;
};

const IdleStyle& StyleOf(FriendKind _kind) {
    static const std::map<FriendKind, IdleStyle> styles{
        // The fighter bobs on its toes like a boxer, fists going.
        {FriendKind::Fighter, {0.6f, {1.06f, 0.92f}, 10.0f, 14.0f, 0.0f}},
        // The guard stands still and breathes slowly.
        {FriendKind::Guard, {2.2f, {1.03f, 0.97f}, 0.0f, 3.0f, 0.0f}},
        {FriendKind::Medic, {1.6f, {1.04f, 0.95f}, 4.0f, 8.0f, 0.0f}},
        {FriendKind::Patron, {1.8f, {1.05f, 0.96f}, 2.0f, 6.0f, 0.0f}},
        // The coach bounces and waves the raised arm.
        {FriendKind::Coach, {0.8f, {1.05f, 0.94f}, 8.0f, 22.0f, 120.0f}},
    };
    return styles.at(_kind);
}

engine::ClipData IdleClip(FriendKind _kind) {
    const IdleStyle& s = StyleOf(_kind);
    const float p = s.period, half = p * 0.5f;
    // The eyes blink once every other breath, a little before its end.
    const float blink = p * 0.8f;
    return engine::ClipBuilder("Idle", p)
        .Scale("Torso", {{0.0f, {1, 1}}, {half, s.squash, Curve::SineInOut}, {p, {1, 1}, Curve::SineInOut}})
        .Translate("Hips", {{0.0f, {0, s.bounce}}, {half, {0, 0}, Curve::QuadIn}, {p, {0, s.bounce}, Curve::QuadOut}})
        .Rotate("ArmL", {{0.0f, -s.armSwing}, {half, s.armSwing, Curve::SineInOut}, {p, -s.armSwing, Curve::SineInOut}})
        .Rotate("ArmR", {{0.0f, s.armRaise + s.armSwing},
                         {half, s.armRaise - s.armSwing, Curve::SineInOut},
                         {p, s.armRaise + s.armSwing, Curve::SineInOut}})
        .Scale("Eyes", {{0.0f, {1, 1}}, {blink - 0.06f, {1, 1}}, {blink, {1, 0.1f}}, {blink + 0.08f, {1, 1}}, {p, {1, 1}}})
        .Build();
}

}  // namespace

std::string_view FriendName(FriendKind _kind) {
    switch (_kind) {
        case FriendKind::Fighter: return "Fighter";
        case FriendKind::Guard: return "Guard";
        case FriendKind::Medic: return "Medic";
        case FriendKind::Patron: return "Patron";
        case FriendKind::Coach: return "Coach";
    }
    return "Friend";
}

std::shared_ptr<const engine::SkeletonData> FriendRig(FriendKind _kind) {
    static std::map<FriendKind, std::shared_ptr<const engine::SkeletonData>> rigs;
    if (auto found = rigs.find(_kind); found != rigs.end()) return found->second;
    auto data = std::make_shared<engine::SkeletonData>();
    data->Bone("Hips")
        .Bone("Torso", "Hips", {0, 48})
        .Bone("Eyes", "Torso", {0, 10})
        .Bone("ArmL", "Torso", {-42, -4})
        .Bone("ArmR", "Torso", {42, -4})
        .Bone("Top", "Torso", {0, 40});
    data->Clip(IdleClip(_kind));
    rigs.emplace(_kind, data);
    return data;
}

}  // namespace content::friends
