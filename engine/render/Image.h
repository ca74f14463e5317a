#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// An RGBA8 picture the game made or loaded (procedural sprites, downloaded billboards). The host
// uploads it to a texture the first time it is drawn and again whenever its version changes.
class Image {
public:
    Image(int _width, int _height);

    int Width() const { return width; }
    int Height() const { return height; }
    std::uint32_t Id() const { return id; }
    std::uint32_t Version() const { return version; }
    // Row-major, top row first, 4 bytes a pixel (R, G, B, A).
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& EditPixels() {
        ++version;
        return pixels;
    }

    // Every image alive, by id (the host's texture cache looks them up here).
    static const Image* Find(std::uint32_t _id);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

private:
    int width;
    int height;
    std::uint32_t id;
    std::uint32_t version = 1;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
