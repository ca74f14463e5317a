#pragma once

namespace engine {

// The frames a second a window host paces itself to: an app setting, kept across worlds.
class FrameRate {
public:
    static int Target() { return target; }
    // At least 1.
    static void SetTarget(int _framesPerSecond) { target = _framesPerSecond < 1 ? 1 : _framesPerSecond; }

private:
    static inline int target = 60;
};

}  // namespace engine
