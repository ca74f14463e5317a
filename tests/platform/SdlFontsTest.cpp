#include "platform/sdl/SdlFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(SdlFonts, MissingFontFileGivesAClearError) {
    const struct {
        const char* name;
        platform::FontFiles files;
        const char* missing;
    } cases[] = {
        {"regular", {"/nonexistent/NoSuch.ttf", platform::FontFiles{}.bold}, "/nonexistent/NoSuch.ttf"},
        {"bold", {platform::FontFiles{}.regular, "/nonexistent/NoSuch-Bold.ttf"}, "/nonexistent/NoSuch-Bold.ttf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(platform::SdlFonts::Open(c.files, error), nullptr);
        EXPECT_NE(error.find(c.missing), std::string::npos) << error;
        EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    }
}

TEST(SdlFonts, SizesAreRoundedAndClampedToUsablePixels) {
    const struct {
        float size;
        int pixels;
    } cases[] = {{23.6f, 24}, {0.0f, 1}, {-5.0f, 1}, {1e9f, platform::SdlFonts::MaximumPixelSize}, {NAN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(platform::SdlFonts::PixelSize(c.size), c.pixels);
    }
}

}  // namespace
