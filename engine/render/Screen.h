#pragma once

namespace engine {

// The size of the window or offscreen target in pixels, set by the host before each frame.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static void SetSize(int _width, int _height) {
        width = _width > 0 ? _width : 1;
        height = _height > 0 ? _height : 1;
    }

private:
    static inline int width = 2048;
    static inline int height = 1152;
};

}  // namespace engine
