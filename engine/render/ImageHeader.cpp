#include "engine/render/ImageHeader.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const std::uint8_t* _p) {
    return (std::uint32_t{_p[0]} << 24) | (std::uint32_t{_p[1]} << 16) | (std::uint32_t{_p[2]} << 8) | _p[3];
}
int BigEndian16(const std::uint8_t* _p) { return (_p[0] << 8) | _p[1]; }

std::optional<ImageHeader> ReadPng(std::span<const std::uint8_t> _bytes) {
    // Signature, then the IHDR chunk: length 13, type, width, height.
    if (_bytes.size() < 24 || std::memcmp(_bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t width = BigEndian32(_bytes.data() + 16);
    const std::uint32_t height = BigEndian32(_bytes.data() + 20);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return ImageHeader{ImageHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

// Walks the markers up to the first start-of-frame, which holds the size.
std::optional<ImageHeader> ReadJpeg(std::span<const std::uint8_t> _bytes) {
    std::size_t at = 2;
    while (at + 4 <= _bytes.size()) {
        if (_bytes[at] != 0xff) return std::nullopt;
        const std::uint8_t marker = _bytes[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // Markers without a length.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        const int length = BigEndian16(_bytes.data() + at + 2);
        if (length < 2) return std::nullopt;
        const bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 9 > _bytes.size() || length < 7) return std::nullopt;
            const int height = BigEndian16(_bytes.data() + at + 5);
            const int width = BigEndian16(_bytes.data() + at + 7);
            if (width == 0 || height == 0) return std::nullopt;
            return ImageHeader{ImageHeader::Format::Jpeg, width, height};
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end of image or scan before a frame
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::span<const std::uint8_t> _bytes) {
    if (_bytes.size() >= PngSignature.size() && std::memcmp(_bytes.data(), PngSignature.data(), PngSignature.size()) == 0)
        return ReadPng(_bytes);
    if (_bytes.size() >= 3 && _bytes[0] == 0xff && _bytes[1] == 0xd8 && _bytes[2] == 0xff) return ReadJpeg(_bytes);
    return std::nullopt;
}

}  // namespace engine
