#pragma once

#include "engine/render/ImageDecoder.h"

namespace platform {

// Decodes PNG and JPEG with SDL2_image. Needs no window or video subsystem, so the headless host
// uses it too. The format is taken from the file's header and only that decoder is tried.
class SdlImageDecoder final : public engine::ImageDecoder {
public:
    std::optional<engine::DecodedImage> Decode(std::span<const std::uint8_t> _bytes, std::string& _error) const override;

    // Installs it as the engine's decoder.
    static void Install();
};

}  // namespace platform
