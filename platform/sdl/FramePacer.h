#pragma once

namespace platform {

// Keeps a window's frames to the app's frame rate on a fixed schedule: each frame is due one
// frame time after the one before, so sleeping in whole milliseconds neither adds frames (a
// rounded-down wait, every frame a little early) nor loses them (a late wake-up is made up by a
// shorter wait after it). A frame more than a whole frame late starts the schedule again from
// now instead of hurrying to catch up.
class FramePacer {
public:
    // How long to sleep, in seconds, after a frame that ended at _now (seconds on any steady
    // clock) when frames are _frameSeconds apart; 0 when the next frame is already due.
    double Wait(double _now, double _frameSeconds);

private:
    double due = -1.0;
};

}  // namespace platform
