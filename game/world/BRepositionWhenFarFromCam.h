#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// One tile of a repeating background strip: when the camera has moved more than half the strip
// away from it, the tile jumps the whole strip ahead, so a few tiles cover an endless row.
class BRepositionWhenFarFromCam : public engine::Component {
public:
    bool CheckWidth = false;
    // One tile's width; scaled by the parent's scale before the first frame.
    float WidthToUse = 0.0f;
    bool CheckHeight = false;
    float HeightToUse = 0.0f;
    int NumberOfTiledPieces = 1;
    engine::Vec2 previousCamPos;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
