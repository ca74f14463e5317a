#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// Runs of commands that stay the same between frames, kept as pictures, for renderers that draw
// in software: the battle's buttons are hundreds of triangles, many of them textured, that stay
// put while the figures move beneath them and the bars beside them.
//
// A command is known by its content (a triangle run by its content key and image version, a text
// by all its fields); a steady run is a stretch of commands, with no clip change among them, each
// of which the frame before drew too. A steady run that comes back in the next frame, and costs
// more to draw than its copy, is drawn once onto a transparent picture of its own (the colours
// then weighted by their cover, the way blending onto nothing leaves them, and weighted back), and
// from then on the picture is blended in its place instead. Blending the run as one picture gives
// the same colours as blending its pieces one by one, to within a few levels (of 255) where the
// run is see-through; exactly where it is opaque.
class SdlPictureCache {
public:
    SdlPictureCache(SDL_Renderer* _renderer, std::shared_ptr<SdlFonts> _fonts);

    // Call once at the start of each frame's drawing, with the list to draw.
    void BeginFrame(const engine::DrawList& _list);
    // How far the steady run starting at _index goes (_index itself when none starts there).
    std::size_t SteadyRunEnd(std::size_t _index, std::size_t _end) const;
    // Blends in the picture of the steady run from _begin to _end, painting it first when the run
    // is worth it and came in the frame before too; false when the caller is to draw the commands.
    bool Draw(const engine::DrawList& _list, std::size_t _begin, std::size_t _end, int _width, int _height);

    std::size_t Pictures() const { return pictures.Size(); }
    // The copies the last Draw that returned true made.
    std::size_t LastCopies() const { return lastCopies; }

    // Kept pictures hold at most twice the target's pixels; the least recently used go first.
    static constexpr int BudgetScreens = 2;
    // And never more than this many pictures.
    static constexpr std::size_t MaxPictures = 256;
    // A run must cost at least this many pixels' worth of drawing (a triangle counting for its
    // setup) to be kept, and have been drawn in this many frames running: a figure that holds a
    // pose for a moment is not worth painting, a panel that stays is.
    static constexpr double MinimumCost = 50000.0;
    static constexpr int PaintAfterFrames = 6;
    // Pictures are cut into bands this many rows high, and a band into pieces where this many
    // columns running hold nothing.
    static constexpr int BandRows = 16;
    static constexpr int PieceGap = 24;

private:
    // A part of a picture copied on its own: the picture's empty stretches are not blended at all,
    // and its opaque ones are copied without blending (the same pixels, without the blend pass).
    struct Piece {
        SDL_Rect source{};  // in the picture
        bool opaque = false;
    };
    struct Picture {
        SDL_Rect area{};
        TexturePtr texture;
        std::vector<Piece> pieces;
        std::size_t Pixels() const { return static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h); }
    };

    // What a command shows, as a number; 0 when unknown (or a clip change).
    static std::uint64_t Identity(const engine::DrawCommand& _command);
    std::uint64_t RunKey(std::size_t _begin, std::size_t _end) const;
    bool Paint(const engine::DrawList& _list, std::size_t _begin, std::size_t _end, int _width, int _height,
               Picture& _picture);
    void MakeRoom(std::size_t _pixels, int _width, int _height);
    // The pieces of a picture of this size whose pixels (ARGB, alpha in the top byte) are given.
    static std::vector<Piece> Pieces(const std::vector<std::uint32_t>& _argb, int _width, int _height);
    // Where on the target the run can draw anything.
    SDL_Rect Bounds(const engine::DrawList& _run, int _width, int _height) const;

    SDL_Renderer* renderer;
    std::shared_ptr<SdlFonts> fonts;
    LruCache<std::uint64_t, Picture> pictures{MaxPictures};
    std::size_t heldPixels = 0;
    // This frame's command identities, and those of the frame before.
    std::vector<std::uint64_t> identities;
    std::unordered_set<std::uint64_t> previous, current;
    // The steady runs seen this frame and in the one before, with how many frames running they
    // have been seen.
    std::unordered_map<std::uint64_t, int> previousRuns, currentRuns;
    std::size_t lastCopies = 0;
};

}  // namespace platform
