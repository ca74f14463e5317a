#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Frame = 1.0 / 60.0;

// Runs frames that each take _work seconds, sleeping as told in whole milliseconds rounded up
// (as SDL_Delay is asked) plus _oversleep; returns how many frames started in _seconds.
int FramesIn(double _seconds, double _work, double _oversleep) {
    platform::FramePacer pacer;
    double now = 0.0;
    int frames = 0;
    while (now < _seconds) {
        ++frames;
        now += _work;
        const double wait = pacer.Wait(now, Frame);
        if (wait > 0.0) now += std::ceil(wait * 1000.0) / 1000.0 + _oversleep;
    }
    return frames;
}

TEST(FramePacer, HoldsTheFrameRateWhateverTheSleepsRoundingAndLateWakeUps) {
    // Ten seconds at 60 frames a second: 600 frames, give or take the one under way at the end.
    for (const double work : {0.001, 0.006, 0.0123, 0.016}) {
        EXPECT_NEAR(FramesIn(10.0, work, 0.0), 600, 1) << "work " << work;
        EXPECT_NEAR(FramesIn(10.0, work, 0.0004), 600, 1) << "work " << work << " with late wake-ups";
    }
}

TEST(FramePacer, ASlowFrameStartsTheScheduleAgainRatherThanHurryingAfterIt) {
    platform::FramePacer pacer;
    EXPECT_NEAR(pacer.Wait(0.004, Frame), Frame, 1e-9);
    // A frame that took a tenth of a second: no waits-free burst of frames after it.
    EXPECT_DOUBLE_EQ(pacer.Wait(0.12, Frame), 0.0);
    EXPECT_NEAR(pacer.Wait(0.125, Frame), Frame - 0.005, 1e-9);
    // A frame that ends just after it was due is not waited for.
    EXPECT_DOUBLE_EQ(pacer.Wait(0.14 + Frame, Frame), 0.0);
}

}  // namespace
