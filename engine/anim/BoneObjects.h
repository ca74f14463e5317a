#pragma once

namespace engine {

class GameObject;
class SkeletonData;

// Makes the skeleton's bone objects under the rig root, each under its parent bone, in the setup
// pose; a bone object that already exists under the root is reused. Shapes and parts are then
// hung on the bones by content code.
void CreateBoneObjects(GameObject& _root, const SkeletonData& _data);

}  // namespace engine
