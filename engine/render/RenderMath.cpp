#include "engine/render/RenderMath.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

Affine2 WorldToScreenMap(const Camera2D& _camera) {
    const float ppu = _camera.PixelsPerUnit();
    const Vec2 eye = _camera.transform().GetPosition();
    return {ppu, 0.0f, 0.0f, -ppu, Screen::Width() * 0.5f - eye.x * ppu, Screen::Height() * 0.5f + eye.y * ppu};
}

std::optional<Rect> DrawnBounds(const GameObject& _object) {
    std::optional<Rect> drawn;
    for (const Renderer* part : _object.GetComponentsInChildren<Renderer>())
        if (const std::optional<Rect> bounds = part->WorldBounds()) drawn = drawn ? Union(*drawn, *bounds) : *bounds;
    return drawn;
}

Rect TransformedBounds(const Affine2& _map, Rect _rect) {
    const Vec2 corners[4] = {_map.Apply(_rect.Min()), _map.Apply({_rect.x + _rect.width, _rect.y}), _map.Apply(_rect.Max()),
                             _map.Apply({_rect.x, _rect.y + _rect.height})};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void AppendTriangles(DrawList& _list, std::span<const DrawVertex> _vertices, std::uint32_t _imageId,
                     std::uint64_t _contentKey) {
    SK_ASSERT(_vertices.size() % 3 == 0, "triangles come in threes");
    if (_vertices.empty()) return;
    if (_contentKey != 0 || _list.commands.empty() || _list.commands.back().kind != DrawCommand::Kind::Triangles ||
        _list.commands.back().imageId != _imageId || _list.commands.back().contentKey != 0) {
        DrawCommand command;
        command.firstVertex = static_cast<std::uint32_t>(_list.vertices.size());
        command.imageId = _imageId;
        command.contentKey = _contentKey;
        _list.commands.push_back(std::move(command));
    }
    _list.vertices.insert(_list.vertices.end(), _vertices.begin(), _vertices.end());
    _list.commands.back().vertexCount += static_cast<std::uint32_t>(_vertices.size());
}

}  // namespace engine
