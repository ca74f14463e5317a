#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/world/ParallaxItem.h"

namespace game {

// Moves background layers against the camera's travel, each by its own fraction, so nearer layers
// slide by faster than far ones. Layers that repeat get a BRepositionWhenFarFromCam on every tile.
class BParallaxController : public engine::Component {
public:
    std::vector<ParallaxItem> parallaxObjects;
    engine::Vec2 originalCamPos;
    bool hasBeenInitialized = false;

    // The first controller made; null once it is destroyed.
    static BParallaxController* Instance() { return instance.Get(); }

    // Remembers the camera's and every layer's position and sets up the wrapping tiles. Once.
    void Init();

protected:
    void Awake() override;
    void OnDestroy() override;
    // After the tweens have moved the camera this frame, so the layers never lag it.
    void LateUpdate() override;

private:
    static inline engine::Ref<BParallaxController> instance;
};

}  // namespace game
