#include "engine/anim/BoneObjects.h"

#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"

namespace engine {

namespace {

Transform* FindDescendant(Transform& _node, std::string_view _name) {
    for (Transform* child : _node.Children()) {
        if (child->gameObject().name == _name) return child;
        if (Transform* found = FindDescendant(*child, _name)) return found;
    }
    return nullptr;
}

}  // namespace

void CreateBoneObjects(GameObject& _root, const SkeletonData& _data) {
    std::vector<Transform*> made;
    made.reserve(_data.Bones().size());
    for (const BoneData& bone : _data.Bones()) {
        Transform& parent = bone.parent.empty()
                                ? _root.transform()
                                : *made[static_cast<std::size_t>(_data.FindBone(bone.parent))];
        Transform* t = FindDescendant(_root.transform(), bone.name);
        if (!t) t = &_root.GetWorld().CreateObject(bone.name, &parent)->transform();
        t->localPosition = bone.position;
        t->localRotation = bone.rotation;
        t->localScale = bone.scale;
        made.push_back(t);
    }
}

}  // namespace engine
