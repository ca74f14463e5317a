#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// The font files the game's text is set in (Debian package fonts-dejavu-core). DejaVu Sans has
// the Arabic letters and their joining forms, so Arabic is set in the same faces.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The regular and bold faces opened at the pixel sizes in use (a bounded set). Holds its own
// reference on SDL_ttf, so text keeps working for as long as anyone holds the fonts.
class SdlFonts {
public:
    // Opens both files once to prove they load. On failure returns null and sets _error to a
    // message naming the file and how to get it.
    static std::shared_ptr<SdlFonts> Open(const FontFiles& _files, std::string& _error);

    // The face at a pixel height (rounded and clamped to 1..MaximumPixelSize); null only if the
    // file became unreadable since Open.
    TTF_Font* Get(float _size, bool _bold);
    // Sets the face up to shape the run (a word, as the layout cuts them): a run that starts with
    // Arabic or Hebrew letters right to left in that script, joined as the script joins them; any
    // other left to right, so a Latin name inside an Arabic line keeps its letters in order. Measuring and drawing both call it, so both see the same glyphs.
    static void ShapeFor(TTF_Font* _font, std::string_view _utf8);
    // Width and height in pixels of one line of UTF-8 text as the drawer will render it.
    engine::Vec2 Measure(std::string_view _utf8, float _size, bool _bold);
    // Makes engine::TextMeasure answer with these fonts' real metrics.
    static void InstallTextMeasure(const std::shared_ptr<SdlFonts>& _fonts);

    static int PixelSize(float _size);
    static constexpr int MaximumPixelSize = 512;
    static constexpr std::size_t CachedFaces = 24;

    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

private:
    explicit SdlFonts(FontFiles _files);

    FontFiles files;
    // Key: pixel size * 2 + bold.
    LruCache<std::uint32_t, FontPtr> faces{CachedFaces};
};

}  // namespace platform
