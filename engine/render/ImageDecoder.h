#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Turns the bytes of a PNG or JPEG file into an Image. The host installs the real one (the engine
// itself reads no picture formats); until then every decode fails with a clear error.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The picture as RGBA8, or null with _error saying why.
    virtual std::shared_ptr<Image> Decode(std::span<const std::uint8_t> _bytes, std::string& _error) const = 0;

    static const ImageDecoder& Current();
    // Null puts back the one that decodes nothing.
    static void Install(std::shared_ptr<const ImageDecoder> _decoder);
};

}  // namespace engine
