#include "engine/anim/BoneObjects.h"

#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"

namespace engine {

void CreateBoneObjects(GameObject& _root, const SkeletonData& _data) {
    std::vector<Transform*> made;
    made.reserve(_data.Bones().size());
    for (const BoneData& bone : _data.Bones()) {
        Transform& parent = bone.parent.empty()
                                ? _root.transform()
                                : *made[static_cast<std::size_t>(_data.FindBone(bone.parent))];
        Transform* t = _root.transform().FindInDescendants(bone.name);
        if (!t) t = &_root.GetWorld().CreateObject(bone.name, &parent)->transform();
        t->localPosition = bone.position;
        t->localRotation = bone.rotation;
        t->localScale = bone.scale;
        made.push_back(t);
    }
}

}  // namespace engine
