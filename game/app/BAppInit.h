#pragma once

#include "engine/core/Component.h"

namespace game {

// Sets the app's frame rate before the first frame of the boot scene.
class BAppInit : public engine::Component {
public:
    static constexpr int TargetFrameRate = 60;

protected:
    bool UpdatesEveryFrame() const override { return false; }
    void Start() override;
};

}  // namespace game
