#pragma once

#include "engine/render/Image.h"

namespace engine {

// A copy of the image in flat white that keeps its alpha, so a textured renderer can flash white.
// Made on first use, remade when the source's pixels change, dropped once the source is gone.
const Image& WhiteSilhouette(const Image& _source);

}  // namespace engine
