#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// On a shadow: tints it for the current environment before its first frame, then removes itself.
class BShadowPicker : public engine::Component {
public:
    static constexpr engine::Color ExteriorTint{0.212f, 0.067f, 0.133f, 0.75f};
    static constexpr engine::Color InteriorTint{0.11f, 0.251f, 0.329f, 0.25f};

protected:
    void Start() override;
};

}  // namespace game
