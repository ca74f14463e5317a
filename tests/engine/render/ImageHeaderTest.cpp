#include "engine/render/ImageHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::ImageHeader;
using Bytes = std::vector<std::uint8_t>;

Bytes Png(std::uint32_t _width, std::uint32_t _height) {
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t v : {_width, _height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0});
    return bytes;
}

// Start of image, an APP0 segment, then a baseline frame header of the size.
Bytes Jpeg(int _width, int _height, std::uint8_t _frameMarker = 0xc0) {
    Bytes bytes{0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    bytes.insert(bytes.end(), {0xff, _frameMarker, 0, 11, 8, static_cast<std::uint8_t>(_height >> 8),
                               static_cast<std::uint8_t>(_height), static_cast<std::uint8_t>(_width >> 8),
                               static_cast<std::uint8_t>(_width), 1, 1, 0x11, 0});
    return bytes;
}

TEST(ImageHeader, ReadsTheSizeOfPngAndJpegBeforeDecoding) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageHeader::Format format;
        int width, height;
    };
    const Case cases[] = {
        {"png", Png(980, 360), ImageHeader::Format::Png, 980, 360},
        {"huge png", Png(60000, 60000), ImageHeader::Format::Png, 60000, 60000},
        {"baseline jpeg", Jpeg(640, 200), ImageHeader::Format::Jpeg, 640, 200},
        {"progressive jpeg", Jpeg(320, 100, 0xc2), ImageHeader::Format::Jpeg, 320, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto header = ImageHeader::Read(c.bytes);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(ImageHeader, RefusesOtherFilesAndCutHeaders) {
    const std::string html = "<html><body>not found</body></html>";
    Bytes cutPng = Png(10, 10);
    cutPng.resize(20);
    Bytes cutJpeg = Jpeg(10, 10);
    cutJpeg.resize(24);
    const Bytes cases[] = {Bytes(html.begin(), html.end()), Bytes{}, cutPng, cutJpeg, Png(0, 5), Jpeg(0, 5),
                           Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(ImageHeader::Read(cases[i]).has_value());
    }
}

}  // namespace
