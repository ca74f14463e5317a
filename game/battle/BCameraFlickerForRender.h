#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera2D;
}

namespace game {

// Switches the camera's object off before its first frame and on again the next frame, so the
// host sets the camera up afresh once the scene is in place.
class BCameraFlickerForRender : public engine::Component {
public:
    // The camera it nudges; the one on its object when left empty.
    engine::Ref<engine::Camera2D> cam;

protected:
    void Start() override;
};

}  // namespace game
