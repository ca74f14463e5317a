#include "content/pickups/PickupRigs.h"

#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletonData.h"

namespace content::pickup_rigs {

using engine::Curve;

std::shared_ptr<const engine::SkeletonData> CollectibleRig() {
    static const auto rig = [] {
        auto data = std::make_shared<engine::SkeletonData>();
        data->Bone("Body", "", {0, 60}).Part("Art");
        data->Clip(engine::ClipBuilder("Idle", 1.2f)
                       .Translate("Body", {{0.0f, {0, 0}}, {0.6f, {0, 14}, Curve::SineInOut}, {1.2f, {0, 0}, Curve::SineInOut}})
                       .Scale("Body", {{0.0f, {1, 1}}, {0.3f, {0.82f, 1}, Curve::SineInOut}, {0.6f, {1, 1}, Curve::SineInOut},
                                       {0.9f, {0.82f, 1}, Curve::SineInOut}, {1.2f, {1, 1}, Curve::SineInOut}})
                       .Build());
        data->Clip(engine::ClipBuilder("Pickup", 0.35f)
                       .Translate("Body", {{0.0f, {0, 0}}, {0.35f, {0, 140}, Curve::QuadOut}})
                       .Scale("Body", {{0.0f, {1, 1}}, {0.12f, {1.35f, 1.35f}, Curve::QuadOut}, {0.35f, {0.2f, 0.2f}, Curve::QuadIn}})
                       .Alpha("Art", {{0.0f, 1.0f}, {0.2f, 1.0f}, {0.35f, 0.0f}})
                       .Build());
        return data;
    }();
    return rig;
}

std::shared_ptr<const engine::SkeletonData> StationRig() {
    static const auto rig = [] {
        auto data = std::make_shared<engine::SkeletonData>();
        data->Bone("Body");
        data->Clip(engine::ClipBuilder("Idle", 2.4f)
                       .Scale("Body", {{0.0f, {1, 1}}, {1.2f, {1.0f, 1.025f}, Curve::SineInOut}, {2.4f, {1, 1}, Curve::SineInOut}})
                       .Build());
        data->Clip(engine::ClipBuilder("Pickup", 0.3f)
                       .Scale("Body", {{0.0f, {1, 1}}, {0.1f, {1.06f, 0.94f}, Curve::QuadOut}, {0.3f, {1, 1}, Curve::BackOut}})
                       .Build());
        return data;
    }();
    return rig;
}

}  // namespace content::pickup_rigs
