#include "engine/render/DrawList.h"

#include <atomic>

namespace engine {

void DrawList::Clear(int _width, int _height, Color _clearColor) {
    width = _width;
    height = _height;
    clearColor = _clearColor;
    vertices.clear();
    commands.clear();
}

void DrawList::AddTriangle(const DrawVertex& _a, const DrawVertex& _b, const DrawVertex& _c, std::uint32_t _imageId) {
    if (commands.empty() || commands.back().kind != DrawCommand::Kind::Triangles || commands.back().imageId != _imageId ||
        commands.back().contentKey != 0) {
        DrawCommand command;
        command.firstVertex = static_cast<std::uint32_t>(vertices.size());
        command.imageId = _imageId;
        commands.push_back(std::move(command));
    }
    vertices.push_back(_a);
    vertices.push_back(_b);
    vertices.push_back(_c);
    commands.back().vertexCount += 3;
}

void DrawList::AddQuad(const DrawVertex& _a, const DrawVertex& _b, const DrawVertex& _c, const DrawVertex& _d,
                       std::uint32_t _imageId) {
    AddTriangle(_a, _b, _c, _imageId);
    AddTriangle(_a, _c, _d, _imageId);
}

void DrawList::AddText(DrawText _text) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.text = std::move(_text);
    commands.push_back(std::move(command));
}

void DrawList::SetClip(Rect _screenRect) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::SetClip;
    command.clip = _screenRect;
    commands.push_back(std::move(command));
}

void DrawList::ClearClip() {
    DrawCommand command;
    command.kind = DrawCommand::Kind::ClearClip;
    commands.push_back(std::move(command));
}

std::uint64_t DrawList::NewContentKey() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace engine
