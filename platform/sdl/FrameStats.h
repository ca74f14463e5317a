#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What one frame cost: the host's three stages in seconds, and what the drawer handed to SDL.
struct FrameSample {
    double updateSeconds = 0.0;
    double buildSeconds = 0.0;
    double drawSeconds = 0.0;
    std::uint32_t drawCalls = 0;
    std::uint32_t vertices = 0;
};

// The frames of one run, summed up at its end for --stats: how many, and the 50th, 95th and 99th
// percentile and the maximum of each stage's time, of the whole frame's work, of draw calls and
// of vertices.
class FrameStats {
public:
    void Add(const FrameSample& _frame);
    std::size_t Frames() const { return frames.size(); }
    // The block printed at exit, one line per measure, ending in a newline.
    std::string Report() const;

    // Seconds on a steady clock, for timing the stages.
    static double Now();

private:
    // Kept small: a long session at 60 frames a second adds a few MB an hour.
    struct Stored {
        float update, build, draw;
        std::uint32_t drawCalls, vertices;
    };
    std::vector<Stored> frames;
};

}  // namespace platform
