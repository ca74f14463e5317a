#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* _parent, bool _worldPositionStays) {
    if (_parent == parent) return;
    SK_ASSERT(!_parent || (_parent != this && !_parent->IsChildOf(this)), "a transform cannot become its own ancestor");
    const Vec2 worldPos = GetPosition();
    const float worldRot = GetRotation();
    const Vec2 worldScale = GetLossyScale();
    const bool wasActive = owner->ActiveInHierarchy();
    DetachFromParent();
    parent = _parent;
    if (parent) parent->children.push_back(this);
    if (_worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec2 parentScale = parent ? parent->GetLossyScale() : Vec2{1, 1};
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f};
    }
    owner->RefreshActiveInHierarchy();
    owner->HierarchyActivationChanged(wasActive);
}

void Transform::DetachFromParent() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

bool Transform::IsChildOf(const Transform* _ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == _ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view _path) const {
    const auto slash = _path.find('/');
    const std::string_view head = _path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(_path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::FindInDescendants(std::string_view _name) const {
    for (Transform* child : children) {
        if (child->owner->name == _name) return child;
        if (Transform* found = child->FindInDescendants(_name)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    const auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int _index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    const auto at = static_cast<std::size_t>(std::clamp(_index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Affine2 Transform::LocalToWorld() const {
    const Affine2 local = Affine2::TRS(localPosition, localRotation, localScale);
    return parent ? parent->LocalToWorld() * local : local;
}

void Transform::SetPosition(Vec2 _world) {
    localPosition = parent ? parent->LocalToWorld().Inverse().Apply(_world) : _world;
}

float Transform::GetRotation() const { return parent ? parent->GetRotation() + localRotation : localRotation; }

void Transform::SetRotation(float _degrees) { localRotation = parent ? _degrees - parent->GetRotation() : _degrees; }

Vec2 Transform::GetLossyScale() const {
    return parent ? parent->GetLossyScale().Scaled(localScale) : localScale;
}

}  // namespace engine
