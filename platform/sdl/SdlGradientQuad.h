#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// An opaque upright rectangle whose colour changes only from top to bottom (or only from left to
// right), as two triangles. SDL's software renderer works a gradient triangle's colour out anew at every
// pixel of its box; the same rectangle filled as rows (or columns) of flat colour costs a fraction
// of that and gives the same pixels: the corners are cut to whole pixels and every row takes the
// colour SDL's triangles give it.
struct SdlGradientQuad {
    // A band is a fill call of its own; smaller rectangles are left to SDL's triangles.
    static constexpr int MinimumBandPixels = 2000;

    SDL_Rect rect{};
    bool vertical = true;
    // The colours at the top and bottom edges (left and right ones when not vertical).
    SDL_Color from{}, to{};

    // The quad that six opaque vertices drawn as two triangles (a, b, c), (a, c, d) make, if they
    // make one and it is big enough for its bands.
    static std::optional<SdlGradientQuad> Find(const SDL_Vertex* _six);
    // The colour SDL gives the row (column) _index of the rectangle.
    SDL_Color At(int _index) const;
    // Fills the rows (columns) from _first to _last, in bands of one colour; returns how many fills
    // it made. Leaves the renderer's draw colour and blend mode changed.
    int Fill(SDL_Renderer* _renderer, int _first, int _last) const;
};

}  // namespace platform
