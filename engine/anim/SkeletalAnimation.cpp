#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace engine {

// Hands keyed events to the rig and stops the tracks once a callback destroyed or switched off the
// rig. It holds the rig by a weak handle, so asking never touches a freed rig.
class SkeletalAnimation::Dispatch final : public TrackListener {
public:
    explicit Dispatch(SkeletalAnimation& _rig) : rig(&_rig) {}

    bool CanDispatch() const override {
        const SkeletalAnimation* r = rig.Get();
        return r && r->IsLiveRig();
    }
    void OnKeyedEvent(TrackEntry& _entry, const ClipEvent& _event) override { rig->KeyedEvent.Invoke(_entry, _event); }

private:
    Ref<SkeletalAnimation> rig;
};

bool SkeletalAnimation::IsLiveRig() const {
    return IsActiveAndEnabled() && !IsDestroyPending();
}

void SkeletalAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> _data) {
    ClearTracks();
    data = std::move(_data);
    bound = false;
}

AnimationTrack& SkeletalAnimation::Track(int _index) {
    SK_ASSERT(_index >= 0 && _index < MaxTracks, "track index out of range");
    while (tracks.size() <= static_cast<std::size_t>(_index)) tracks.push_back(std::make_unique<AnimationTrack>());
    return *tracks[static_cast<std::size_t>(_index)];
}

std::shared_ptr<TrackEntry> SkeletalAnimation::MakeEntry(int _track, std::string_view _name, bool _loop) const {
    SK_ASSERT(_track >= 0 && _track < MaxTracks, "track index out of range");
    const ClipData* clip = FindClip(_name);
    if (!clip) {
        Log::Warning("'{}' has no clip \"{}\" to play", gameObject().name, _name);
        return nullptr;
    }
    return std::make_shared<TrackEntry>(data, *clip, _track, _loop);
}

std::shared_ptr<TrackEntry> SkeletalAnimation::SetAnimation(int _track, std::string_view _name, bool _loop) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(_track, _name, _loop);
    if (entry) Track(_track).Set(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletalAnimation::AddAnimation(int _track, std::string_view _name, bool _loop,
                                                            float _delay) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(_track, _name, _loop);
    if (entry) Track(_track).Add(entry, _delay);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletalAnimation::GetCurrent(int _track) const {
    if (_track < 0 || static_cast<std::size_t>(_track) >= tracks.size()) return nullptr;
    return tracks[static_cast<std::size_t>(_track)]->Current();
}

void SkeletalAnimation::ClearTrack(int _track) {
    if (_track >= 0 && static_cast<std::size_t>(_track) < tracks.size()) tracks[static_cast<std::size_t>(_track)]->Clear();
}

void SkeletalAnimation::ClearTracks() {
    for (std::size_t i = 0; i < tracks.size(); ++i) tracks[i]->Clear();
}

bool SkeletalAnimation::HasClip(std::string_view _name) const { return FindClip(_name) != nullptr; }

float SkeletalAnimation::GetClipDuration(std::string_view _name) const {
    if (data) return data->ClipDuration(_name);
    Log::Warning("'{}' has no skeleton data; clip \"{}\" reads as 0 s", gameObject().name, _name);
    return 0.0f;
}

const ClipData* SkeletalAnimation::FindClip(std::string_view _name) const {
    return data ? data->FindClip(_name) : nullptr;
}

void SkeletalAnimation::Rebind() {
    bones.clear();
    parts.clear();
    renderers.clear();
    bound = true;
    if (!data) return;
    bones.resize(data->Bones().size());
    parts.resize(data->Parts().size());
    Bind(transform(), -1, true);
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (!bones[i])
            Log::Warning("rig '{}' has no object for bone \"{}\"", gameObject().name, data->Bones()[i].name);
}

void SkeletalAnimation::Bind(Transform& _node, int _part, bool _isRoot) {
    GameObject& object = _node.gameObject();
    if (!_isRoot) {
        if (object.GetComponent<SkeletalAnimation>()) return;
        const int bone = data->FindBone(object.name);
        if (bone >= 0 && !bones[static_cast<std::size_t>(bone)]) bones[static_cast<std::size_t>(bone)] = &object;
        const int part = data->FindPart(object.name);
        if (part >= 0 && !parts[static_cast<std::size_t>(part)].object) {
            parts[static_cast<std::size_t>(part)].object = &object;
            _part = part;
        }
    }
    for (Renderer* r : object.GetComponents<Renderer>()) renderers.push_back({r, _part, r->color, r->color});
    for (Transform* child : _node.Children()) Bind(*child, _part, false);
}

void SkeletalAnimation::Update() {
    if (!data) return;
    const float delta = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const double seconds = static_cast<double>(delta) * std::max(0.0f, timeScale);
    Dispatch dispatch(*this);
    // By index: a callback may add tracks while one is updating.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        tracks[i]->Update(seconds, dispatch);
        if (!dispatch.CanDispatch()) return;
    }
}

void SkeletalAnimation::LateUpdate() { ApplyPose(); }

void SkeletalAnimation::ApplyPose() {
    if (!data) return;
    if (!bound) Rebind();
    pose.Reset(*data);
    for (const std::unique_ptr<AnimationTrack>& track : tracks) {
        const std::shared_ptr<TrackEntry>& entry = track->Current();
        if (!entry || entry->IsWaiting()) continue;
        const std::shared_ptr<TrackEntry>& from = track->MixingFrom();
        const float alpha = track->MixAlpha();
        if (!from || alpha >= 1.0f) {
            pose.Apply(*data, entry->Clip(), entry->AnimationTime());
            continue;
        }
        fromPose = pose;
        fromPose.Apply(*data, from->Clip(), from->AnimationTime());
        toPose = pose;
        toPose.Apply(*data, entry->Clip(), entry->AnimationTime());
        pose.Blend(fromPose, toPose, alpha);
    }

    for (std::size_t i = 0; i < bones.size(); ++i) {
        GameObject* bone = bones[i].Get();
        if (!bone) continue;
        Transform& t = bone->transform();
        t.localPosition = pose.bones[i].position;
        t.localRotation = pose.bones[i].rotation;
        t.localScale = pose.bones[i].scale;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        GameObject* part = parts[i].object.Get();
        const bool show = pose.parts[i].visible;
        if (!part || parts[i].shown == show) continue;
        parts[i].shown = show;
        part->SetActive(show);
    }
    for (BoundRenderer& slot : renderers) {
        Renderer* r = slot.renderer.Get();
        if (!r) continue;
        if (r->color != slot.written) slot.authored = r->color;
        const Color factor = slot.part >= 0 ? pose.parts[static_cast<std::size_t>(slot.part)].color * tint : tint;
        r->color = slot.authored * factor;
        slot.written = r->color;
    }
}

}  // namespace engine
