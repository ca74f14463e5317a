#pragma once

#include "engine/core/Component.h"

namespace game {

// Sets the app's frame rate before the first frame of the boot scene.
class BAppInit : public engine::Component {
public:
    // Works on creation or before the first frame: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    static constexpr int TargetFrameRate = 60;

protected:
    void Start() override;
};

}  // namespace game
