#include "platform/sdl/SdlFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

TEST(SdlFonts, ArabicWordsAreShapedAndLatinOnesStayAsTheyAre) {
    std::string error;
    const std::shared_ptr<platform::SdlFonts> fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
    ASSERT_TRUE(fonts) << error;
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        // Joined, the letters of a word take their connecting forms: narrower than set one by one.
        const std::string word = "الموسيقى";
        float apart = 0.0f;
        for (std::size_t at = 0; at < word.size(); at += 2) apart += fonts->Measure(word.substr(at, 2), 50.0f, bold).x;
        EXPECT_LT(fonts->Measure(word, 50.0f, bold).x, apart * 0.95f);
        // A Latin word after an Arabic one is shaped left to right again.
        const float latin = fonts->Measure("Skerry", 50.0f, bold).x;
        fonts->Measure(word, 50.0f, bold);
        EXPECT_FLOAT_EQ(fonts->Measure("Skerry", 50.0f, bold).x, latin);
        TTF_Font* face = fonts->Get(50.0f, bold);
        platform::SdlFonts::ShapeFor(face, word);
        const platform::SurfacePtr shaped(TTF_RenderUTF8_Blended(face, word.c_str(), SDL_Color{255, 255, 255, 255}));
        ASSERT_TRUE(shaped) << TTF_GetError();
        EXPECT_NEAR(static_cast<float>(shaped->w), fonts->Measure(word, 50.0f, bold).x, 1.0f) << "drawn as measured";
    }
}

}  // namespace
