#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// The bottom of the frame kept as one picture, for renderers that draw in software: the room
// behind a battle is thousands of triangles, gradients and translucent glows that stay put while
// the battle runs, and copying their picture costs a fraction of drawing them.
//
// The bottom is the list's leading triangle runs that carry content keys; its first runs are
// steady where the frames before began with the same runs. A steady bottom that costs more to
// draw than a copy of the whole target is drawn on the cleared target and copied off it; later
// frames that begin with those runs copy the picture back instead of clearing and drawing them.
// The picture is the drawn pixels themselves, so such a frame looks exactly the same. Runs that
// come back moved as a whole by a few pixels (a shaking camera) still use the picture, copied to
// the nearest whole pixel, with the edges it leaves open drawn afresh. While the bottom changes
// every frame (the camera moving between rooms) nothing is copied. A picture is only redone to
// take in more runs once those have stayed put for a while, so a figure that stands still for a
// moment does not cost two full drawings.
class SdlBackdropCache {
public:
    // What to do with this frame's bottom.
    struct Plan {
        // The picture shows the first `kept` commands: copy it at `shift` (then draw the open edges).
        std::size_t kept = 0;
        SDL_Point shift{0, 0};
        // Otherwise, after clearing: draw the first `toKeep` commands, then call Keep.
        std::size_t toKeep = 0;
    };

    // _format is the pixel format of the renderer's target, so that copies need no conversion.
    SdlBackdropCache(SDL_Renderer* _renderer, std::uint32_t _format) : renderer(_renderer), format(_format) {}

    // Call once at the start of each frame's drawing.
    Plan Begin(const engine::DrawList& _list, int _width, int _height);
    // Copies the picture with its top-left corner at _shift.
    bool Copy(SDL_Point _shift);
    // After the caller cleared the target and drew Plan::toKeep commands: copies them off.
    void Keep(const engine::DrawList& _list, int _width, int _height);

    // How many commands the kept picture shows (0 when there is none).
    std::size_t Kept() const { return picture ? keptRuns.size() : 0; }

    // Frames a bottom must have been the same before it is copied: in two frames running when
    // nothing is kept, for half a second to grow a picture that is still in use.
    static constexpr int SteadyFrames = 2;
    static constexpr int GrowFrames = 30;
    // How far, as a part of the shorter side, a moved bottom may have gone and still use the picture.
    static constexpr int ShiftDivisor = 12;
    // A bottom that has stayed moved by the same amount for this many frames running has settled
    // there (a camera that moved and stopped): it is drawn and kept afresh where it now is, rather
    // than copied moved with its open edges drawn every frame.
    static constexpr int SettleFrames = 8;
    // A kept bottom that went away while only a much cheaper one stays put (a camera shake moves
    // the layers behind the room each by its own part of the shake, so no single shift fits them,
    // and only what is fixed on the screen stays) is held for this long rather than retaken
    // smaller: the shake ends with everything back where it was, and the held picture fits again
    // at once. Longer than the longest shake.
    static constexpr int HoldFrames = 45;

private:
    struct Run {
        std::uint64_t key;
        std::uint32_t imageId;
        std::uint32_t imageVersion;
        bool operator==(const Run&) const = default;
    };

    static std::vector<Run> BottomRuns(const engine::DrawList& _list);
    // The most leading runs that have been the same for at least _frames frames.
    std::size_t SteadyFor(int _frames) const;
    // Whether the list begins with the kept runs, and how far they moved; false when they are
    // not there or changed otherwise.
    bool FindKept(const engine::DrawList& _list, engine::Vec2& _moved) const;

    SDL_Renderer* renderer;
    std::uint32_t format;
    std::vector<Run> current;
    // For each run of current: for how many frames the bottom up to it has been the same.
    std::vector<int> ages;
    std::vector<Run> keptRuns;
    // The kept runs' vertices, one after the other, to recognise them when they come back moved.
    std::vector<std::uint32_t> keptCounts;
    std::vector<engine::DrawVertex> keptVertices;
    std::size_t toKeep = 0;
    // The shift the picture was last copied at, and for how many frames running.
    SDL_Point lastShift{0, 0};
    int sameShiftFrames = 0;
    // Frames running that the kept picture did not fit, and what it cost to draw.
    int unfitFrames = 0;
    double keptPixels = 0.0;
    int pictureWidth = 0, pictureHeight = 0;
    TexturePtr picture;
};

}  // namespace platform
