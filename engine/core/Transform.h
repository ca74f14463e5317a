#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation (degrees, counter-clockwise) and scale relative to the parent; y points up.
// Every GameObject has exactly one, owned by the object itself.
class Transform {
public:
    explicit Transform(GameObject& _owner) : owner(&_owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vec2 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    Transform* GetParent() const { return parent; }
    // Reparents; with _worldPositionStays the object keeps its place on screen.
    void SetParent(Transform* _parent, bool _worldPositionStays = true);
    Transform* GetRoot();
    bool IsChildOf(const Transform* _ancestor) const;

    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int _index) const { return children.at(static_cast<std::size_t>(_index)); }
    // A descendant by name or by a path of names ("Body/Arm"); null when absent.
    Transform* Find(std::string_view _path) const;
    // The first descendant of that name at any depth (depth first, in child order); null when absent.
    Transform* FindInDescendants(std::string_view _name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int _index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Affine2 LocalToWorld() const;
    Vec2 GetPosition() const { return LocalToWorld().Apply({}); }
    void SetPosition(Vec2 _world);
    float GetRotation() const;
    void SetRotation(float _degrees);
    Vec2 GetLossyScale() const;
    Vec2 TransformPoint(Vec2 _local) const { return LocalToWorld().Apply(_local); }
    Vec2 InverseTransformPoint(Vec2 _world) const { return LocalToWorld().Inverse().Apply(_world); }

private:
    friend class World;
    void DetachFromParent();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace engine
