#include "platform/sdl/RasterCost.h"

#include <algorithm>

namespace platform {

std::size_t RunEnd(const engine::DrawList& _list, const engine::DrawCommand& _command) {
    return std::min<std::size_t>(std::size_t{_command.firstVertex} + _command.vertexCount, _list.vertices.size());
}

double RasterisedPixels(const engine::DrawList& _list, std::size_t _begin, std::size_t _end, int _width, int _height) {
    double pixels = 0.0;
    for (std::size_t c = _begin; c < _end; ++c) {
        const engine::DrawCommand& command = _list.commands[c];
        if (command.kind != engine::DrawCommand::Kind::Triangles) continue;
        const std::size_t end = RunEnd(_list, command);
        for (std::size_t v = command.firstVertex; v + 3 <= end; v += 3) {
            float left = _list.vertices[v].position.x, right = left;
            float top = _list.vertices[v].position.y, bottom = top;
            for (std::size_t k = v + 1; k < v + 3; ++k) {
                const engine::Vec2 p = _list.vertices[k].position;
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
            const float w = std::min(right, static_cast<float>(_width)) - std::max(left, 0.0f);
            const float h = std::min(bottom, static_cast<float>(_height)) - std::max(top, 0.0f);
            if (w > 0.0f && h > 0.0f) pixels += static_cast<double>(w) * h;
        }
    }
    return pixels;
}

}  // namespace platform
