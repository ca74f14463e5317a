#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/SdlBackdropCache.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlPictureCache.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureCache.h"

namespace platform {

struct SdlGradientQuad;

// Draws an engine::DrawList on an SDL_Renderer (a window's or a software surface's): triangle runs
// with per-vertex colour and alpha blending, textured runs from engine::Images, text lines through
// SDL_ttf and clip rectangles. Consecutive runs that sample the same image go to SDL as one call.
// On a renderer that draws in software, triangles that are opaque at every corner are drawn
// without blending (the same pixels, without the blend pass), upright gradient rectangles are
// filled in bands (see SdlGradientQuad), and, unless told otherwise, the frame's steady bottom and
// the steady runs above it are kept as pictures (see SdlBackdropCache and SdlPictureCache). The
// renderer must outlive the drawer.
class SdlDrawer {
public:
    // What one Draw handed to SDL: the calls that draw (geometry, copies of kept pictures, fills,
    // text lines) and the vertices of the geometry.
    struct Counts {
        std::uint32_t drawCalls = 0;
        std::uint32_t vertices = 0;
    };

    // Whether a software renderer keeps pictures of what stays the same between frames.
    enum class Pictures { Kept, None };

    // _surfaceFormat: the pixel format of the target when it is a surface rather than a window.
    SdlDrawer(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts,
              std::uint32_t _surfaceFormat = SDL_PIXELFORMAT_UNKNOWN, Pictures _pictures = Pictures::Kept);

    // Clears to the list's clear colour and draws its commands in order; does not present.
    void Draw(const engine::DrawList& _list);

    const Counts& LastCounts() const { return counts; }
    bool Software() const { return software; }
    // How many steady runs above the bottom are kept as pictures.
    std::size_t KeptPictures() const { return pictures ? pictures->Pictures() : 0; }
    // How many of the last list's first commands the kept backdrop picture shows.
    std::size_t Kept() const { return backdrop ? backdrop->Kept() : 0; }
    // What the last Draw did with the frame's bottom.
    const SdlBackdropCache::Plan& LastBackdrop() const { return lastPlan; }
    const SdlTextureCache& Textures() const { return textures; }
    const SdlTextCache& Texts() const { return texts; }

private:
    // Draws the commands, the steady runs among them from their pictures.
    void DrawAbove(const engine::DrawList& _list, std::size_t _begin, std::size_t _end);
    void DrawCommands(const engine::DrawList& _list, std::size_t _begin, std::size_t _end);
    void DrawOpenEdges(const engine::DrawList& _list, const SdlBackdropCache::Plan& _plan, SDL_Color _clear);
    // Draws the run at _index with the runs after it (before _end) that sample the same image;
    // returns the index of the first command it did not draw.
    std::size_t DrawTriangles(const engine::DrawList& _list, std::size_t _index, std::size_t _end);
    void Submit(SDL_Texture* _texture, std::size_t _first, std::size_t _count, SDL_BlendMode _blend);
    void FillGradient(const SdlGradientQuad& _quad);
    void DrawText(const engine::DrawText& _text);
    void SetClip(const engine::Rect& _clip);

    SDL_Renderer* renderer;
    SdlTextureCache textures;
    SdlTextCache texts;
    bool software = false;
    std::optional<SdlBackdropCache> backdrop;
    std::unique_ptr<SdlPictureCache> pictures;
    int width = 0, height = 0;
    std::vector<SDL_Vertex> vertices;
    Counts counts;
    SdlBackdropCache::Plan lastPlan;
};

}  // namespace platform
