#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"

namespace platform {

// The pixels a software rasteriser visits to draw the triangle runs among the commands from _begin
// to _end on a target of this size: each triangle's whole bounding box, cut to the target.
double RasterisedPixels(const engine::DrawList& _list, std::size_t _begin, std::size_t _end, int _width, int _height);

// The vertices of the command that lie inside the list (a broken run may point past its end).
std::size_t RunEnd(const engine::DrawList& _list, const engine::DrawCommand& _command);

}  // namespace platform
