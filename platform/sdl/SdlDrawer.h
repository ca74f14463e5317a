#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

// Draws an engine::DrawList on an SDL_Renderer (a window's or a software surface's): triangle runs
// with per-vertex colour and alpha blending, textured runs from engine::Images, text lines through
// SDL_ttf and clip rectangles. The renderer must outlive the drawer.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts);

    // Clears to the list's clear colour and draws its commands in order; does not present.
    void Draw(const engine::DrawList& _list);

    const SdlTextureCache& Textures() const { return textures; }
    const SdlTextCache& Texts() const { return texts; }

private:
    void DrawTriangles(const engine::DrawList& _list, const engine::DrawCommand& _command);
    void DrawText(const engine::DrawText& _text);
    void SetClip(const engine::Rect& _clip);

    SDL_Renderer* renderer;
    SdlTextureCache textures;
    SdlTextCache texts;
    std::vector<SDL_Vertex> vertices;
};

}  // namespace platform
