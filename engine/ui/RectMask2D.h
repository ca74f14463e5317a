#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips what the object's children draw, and where they take pointer hits, to the object's
// rectangle on screen (the axis-aligned box around it when it is turned). Scroll views use it on
// their viewport.
class RectMask2D final : public Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
};

}  // namespace engine
