#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// What the first bytes of a PNG or JPEG file say about it, read before anything is decoded, so a
// picture of the wrong size (or one that would need gigabytes once decoded) is refused cheaply.
struct ImageHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // The header of a PNG or JPEG file; nothing for any other bytes, or a header cut short.
    static std::optional<ImageHeader> Read(std::span<const std::uint8_t> _bytes);
    static std::string_view FormatName(Format _format) { return _format == Format::Png ? "PNG" : "JPG"; }
};

}  // namespace engine
