#pragma once

#include <memory>

namespace engine {
class SkeletonData;
}

namespace content::pickup_rigs {

// One bone "Body" with the part "Art": "Idle" (looping bob) and "Pickup" (rise, swell and fade).
std::shared_ptr<const engine::SkeletonData> CollectibleRig();
// One bone "Body": "Idle" (a slow breathing sway) and "Pickup" (a short press).
std::shared_ptr<const engine::SkeletonData> StationRig();

}  // namespace content::pickup_rigs
