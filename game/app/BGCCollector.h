#pragma once

#include "engine/core/Component.h"

namespace game {

// The app's periodic clean-up: every FrameCount-th frame it asks the engine to free what nothing
// holds any longer.
class BGCCollector : public engine::Component {
public:
    int FrameCount = 30;

protected:
    void Update() override;
};

}  // namespace game
