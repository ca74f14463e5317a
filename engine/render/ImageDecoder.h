#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: row-major, top row first, 4 bytes a pixel (R, G, B, A), as Image keeps them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Turns the bytes of a PNG or JPEG file into pixels. Safe to call from any thread, so a large
// picture can be decoded away from the frame. The host installs the real one (the engine itself
// reads no picture formats); until then every decode fails with a clear error.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The picture, or nothing with _error saying why.
    virtual std::optional<DecodedImage> Decode(std::span<const std::uint8_t> _bytes, std::string& _error) const = 0;

    // Shared, so a worker may keep using it while another is installed.
    static std::shared_ptr<const ImageDecoder> Current();
    // Null puts back the one that decodes nothing.
    static void Install(std::shared_ptr<const ImageDecoder> _decoder);
};

}  // namespace engine
