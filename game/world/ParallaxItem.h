#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

// How one axis of a background layer follows the camera.
struct ParallaxAxisInfo {
    bool ParallaxAlongThisAxis = false;
    // Fraction of the camera's travel applied to the layer, in the opposite direction.
    float DeltaScalar = 0.0f;
    // The layer stops following once it is this far from where it started; -1 is no limit.
    float MaxTravelDistance = -1.0f;
    // The layer's children are tiles that wrap around.
    bool Repeat = false;
    // Size of one tile along this axis, before the layer's scale.
    float RepeatedAssetSize = 0.0f;
};

// One background layer and how it follows the camera.
struct ParallaxItem {
    engine::Ref<engine::GameObject> ObjectToParallax;
    // The layer's local position when the controller was initialised.
    engine::Vec2 OriginalPosition;
    ParallaxAxisInfo HorizontalAxis;
    ParallaxAxisInfo VerticalAxis;
};

}  // namespace game
