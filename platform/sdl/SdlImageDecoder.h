#pragma once

#include "engine/render/ImageDecoder.h"

namespace platform {

// Decodes PNG and JPEG with SDL2_image. Needs no window or video subsystem, so the headless host
// uses it too. The format is taken from the file's header and only that decoder is tried.
// Decoding may run on worker threads SDL did not start: SDL keeps its error text in storage of
// the calling thread that only SDL's own threads give back, so such a call gives it back itself.
class SdlImageDecoder final : public engine::ImageDecoder {
public:
    SdlImageDecoder();
    std::optional<engine::DecodedImage> Decode(std::span<const std::uint8_t> _bytes, std::string& _error) const override;

    // Installs it as the engine's decoder.
    static void Install();

private:
    static std::optional<engine::DecodedImage> DecodeOnThisThread(std::span<const std::uint8_t> _bytes, std::string& _error);

    unsigned long installingThread;
};

}  // namespace platform
