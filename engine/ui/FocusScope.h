#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;

// Marks a subtree of UI (an overlay, a menu) whose buttons the focus navigator moves between with
// a pad's d-pad or the arrow keys. Of the scopes that are on and show a button that can be
// pressed, the top-most owns the focus: the one on the canvas drawn highest, and among equals the
// one switched on last.
class FocusScope final : public Component {
public:
    bool UpdatesEveryFrame() const override { return false; }

    // Where the focus starts when the scope gets it; empty (or not pressable now) means the
    // top-left-most button.
    Ref<Button> defaultFocus;

    // Grows each time any scope is switched on: the later of two equal scopes is on top.
    std::uint64_t EnabledOrder() const { return enabledOrder; }

protected:
    void OnEnable() override { enabledOrder = ++enableCount; }

private:
    static inline std::uint64_t enableCount = 0;
    std::uint64_t enabledOrder = 0;
};

}  // namespace engine
