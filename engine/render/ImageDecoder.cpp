#include "engine/render/ImageDecoder.h"

namespace engine {

namespace {

class NoImageDecoder final : public ImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const std::uint8_t>, std::string& _error) const override {
        _error = "no image decoder is installed";
        return std::nullopt;
    }
};

std::shared_ptr<const ImageDecoder>& Installed() {
    static std::shared_ptr<const ImageDecoder> decoder = std::make_shared<NoImageDecoder>();
    return decoder;
}

}  // namespace

std::shared_ptr<const ImageDecoder> ImageDecoder::Current() { return Installed(); }

void ImageDecoder::Install(std::shared_ptr<const ImageDecoder> _decoder) {
    Installed() = _decoder ? std::move(_decoder) : std::make_shared<NoImageDecoder>();
}

}  // namespace engine
