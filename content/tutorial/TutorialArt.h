#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Image;
}

// The tutorial's pictures, painted once on first use.
namespace content::tutorial {

// A white-gloved hand pointing its index finger straight up.
std::shared_ptr<const engine::Image> PointingHand();
// Where the fingertip is in the hand's picture, as a pivot (fractions, y up).
engine::Vec2 FingertipPivot();

}  // namespace content::tutorial
