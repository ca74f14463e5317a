#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// One cloud of a drifter.
struct DriftingCloudObject {
    engine::Ref<engine::GameObject> ObjectToDrift;
    // World units per second, to the right.
    float Speed = 0.0f;
    engine::Vec2 OriginalPosition;
    // The cloud's drawn width, set before the first frame.
    float Width = 0.0f;
    engine::TweenHandle drift;
};

// Drifts its clouds to the right for ever; a cloud that has left the right of the screen comes
// back in from the left.
class BCloudDrifter : public engine::Component {
public:
    // The drift of every loop, in world units.
    static constexpr float LoopDistance = 1000.0f;

    std::vector<DriftingCloudObject> objectsToDrift;

protected:
    void Start() override;
    void Update() override;

private:
    void StartDrift(DriftingCloudObject& _cloud);
};

}  // namespace game
