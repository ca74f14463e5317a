#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// An RGBA picture in memory with a software renderer and a drawer on it: frames drawn with no
// window, no video subsystem and no display (screenshots, tests).
class SoftwareCanvas {
public:
    // Null (and a message in _error) when the surface or renderer cannot be made.
    static std::unique_ptr<SoftwareCanvas> Create(int _width, int _height, std::shared_ptr<SdlFonts> _fonts,
                                                  std::string& _error);

    void Draw(const engine::DrawList& _list) { drawer->Draw(_list); }
    // The pixel as drawn, after the renderer has finished its queued work.
    engine::Color ReadPixel(int _x, int _y);
    // The whole picture as drawn: RGBA, 4 bytes a pixel, top row first.
    std::vector<std::uint8_t> ReadPixels();
    // Writes a PNG next to the target and renames it over the target, so a failed write never
    // leaves a torn file; false (and a message in _error) on failure, or when something other than
    // a regular file stands at the target or at the name written first (TargetProblem).
    bool SavePng(const std::string& _path, std::string& _error);

    // Why a picture may not be written to _path, or empty when it may: there is nothing there yet,
    // or a regular file. A symbolic link, a named pipe, a device, a folder or a socket there would
    // be replaced (or written through), so they are refused.
    static std::string TargetProblem(const std::string& _path);

    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    SdlDrawer& Drawer() { return *drawer; }

private:
    SoftwareCanvas() = default;

    // Declared in this order so the drawer goes first, then the renderer, then the surface.
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlDrawer> drawer;
};

}  // namespace platform
