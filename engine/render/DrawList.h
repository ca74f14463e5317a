#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One vertex of a triangle list, in screen pixels (origin top-left, y down), with its colour and,
// for textured triangles, its texture coordinate in [0, 1].
struct DrawVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// One line of text, already laid out: a single colour and size, placed by its top-left corner.
struct DrawText {
    std::string text;  // UTF-8
    Vec2 position;
    float size = 32.0f;  // pixel height of the font
    Color color;
    bool bold = false;
};

struct DrawCommand {
    enum class Kind { Triangles, Text, SetClip, ClearClip };
    Kind kind = Kind::Triangles;
    // Triangles: a run of whole triangles in DrawList::vertices.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    // Triangles: the image they sample (0 = untextured).
    std::uint32_t imageId = 0;
    // Triangles: a run with a key holds one renderer's triangles, and equal keys mean the same
    // vertices (the image's pixels may still have changed: its version tells). 0 when unknown, as
    // for triangles remade every frame. Hosts that draw slowly keep pictures of runs whose keys
    // stay the same.
    std::uint64_t contentKey = 0;
    DrawText text;
    // SetClip: drawing after it is limited to this screen rectangle (x, y top-left, y down).
    Rect clip;
};

// What one frame shows, as plain data in draw order. Built by the engine, drawn by the host.
class DrawList {
public:
    int width = 0;
    int height = 0;
    Color clearColor = Color::Black();
    std::vector<DrawVertex> vertices;
    std::vector<DrawCommand> commands;

    void Clear(int _width, int _height, Color _clearColor);
    // Appends one triangle, of unknown content; it joins the last command when that draws the same
    // image and has no content key either.
    void AddTriangle(const DrawVertex& _a, const DrawVertex& _b, const DrawVertex& _c, std::uint32_t _imageId = 0);
    // Appends a quad given by its four corners in order around it.
    void AddQuad(const DrawVertex& _a, const DrawVertex& _b, const DrawVertex& _c, const DrawVertex& _d,
                 std::uint32_t _imageId = 0);
    void AddText(DrawText _text);
    void SetClip(Rect _screenRect);
    void ClearClip();

    // A content key no run has had before in this process (never 0).
    static std::uint64_t NewContentKey();
};

}  // namespace engine
