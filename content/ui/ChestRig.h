#pragma once

#include <memory>

namespace engine {
class GameObject;
class SkeletalAnimation;
class SkeletonData;
class World;
}  // namespace engine

namespace content::overlay {

// The gift chest's skeleton: bone "Chest" with the part "Hint" and the bones "Glow" (part "Light"),
// "Body" (part "Base") and "Lid", hinged at the back of the chest (part "Lid Art"). Clips:
// "Drop" (falls in and squashes on landing, 0.45 s), "ClosedIdle" (a restless wobble, looping),
// "Click" (squash, the lid flies open, the light comes on, 0.6 s) and "OpenIdle" (the light pulses,
// looping).
std::shared_ptr<const engine::SkeletonData> ChestSkeleton();
// A chest drawn by UI images under _parent, 440 x 360 around its centre, real-time clips, hidden
// until shown.
engine::SkeletalAnimation& BuildChest(engine::World& _world, engine::GameObject& _parent);

}  // namespace content::overlay
