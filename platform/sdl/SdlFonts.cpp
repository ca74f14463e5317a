#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextDirection.h"
#include "engine/render/TextMeasure.h"

namespace platform {

namespace {
FontPtr OpenFace(const std::string& _path, int _pixelSize) { return FontPtr(TTF_OpenFont(_path.c_str(), _pixelSize)); }
}  // namespace

std::shared_ptr<SdlFonts> SdlFonts::Open(const FontFiles& _files, std::string& _error) {
    if (TTF_Init() != 0) {
        _error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // From here the fonts object owns the SDL_ttf reference taken above.
    std::shared_ptr<SdlFonts> fonts(new SdlFonts(_files));
    for (const std::string* path : {&_files.regular, &_files.bold}) {
        if (!OpenFace(*path, 16)) {
            _error = "cannot open the font '" + *path + "' (" + TTF_GetError() +
                     "); install the package fonts-dejavu-core";
            return nullptr;
        }
    }
    return fonts;
}

SdlFonts::SdlFonts(FontFiles _files) : files(std::move(_files)) {}

SdlFonts::~SdlFonts() {
    faces.Clear();
    TTF_Quit();
}

int SdlFonts::PixelSize(float _size) {
    if (!std::isfinite(_size)) return 1;
    return std::clamp(static_cast<int>(std::lround(_size)), 1, MaximumPixelSize);
}

TTF_Font* SdlFonts::Get(float _size, bool _bold) {
    const int pixels = PixelSize(_size);
    const std::uint32_t key = static_cast<std::uint32_t>(pixels) * 2u + (_bold ? 1u : 0u);
    if (FontPtr* face = faces.Find(key)) return face->get();
    FontPtr face = OpenFace(_bold ? files.bold : files.regular, pixels);
    if (!face) {
        engine::Log::WarningOnce("font-reopen", std::string("cannot open the font again: ") + TTF_GetError());
        return nullptr;
    }
    return faces.Insert(key, std::move(face)).get();
}

void SdlFonts::ShapeFor(TTF_Font* _font, std::string_view _utf8) {
    if (engine::TextDirections::FirstStrong(_utf8) == engine::TextDirection::RightToLeft) {
        TTF_SetFontDirection(_font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(_font, engine::TextDirections::RightToLeftScript(_utf8));
    } else {
        TTF_SetFontDirection(_font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(_font, "Latn");
    }
}

engine::Vec2 SdlFonts::Measure(std::string_view _utf8, float _size, bool _bold) {
    TTF_Font* font = Get(_size, _bold);
    if (!font) return {};
    ShapeFor(font, _utf8);
    int width = 0;
    int height = TTF_FontHeight(font);
    if (!_utf8.empty()) TTF_SizeUTF8(font, std::string(_utf8).c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlFonts::InstallTextMeasure(const std::shared_ptr<SdlFonts>& _fonts) {
    engine::TextMeasure::Install(
        [_fonts](std::string_view _utf8, float _size, bool _bold) { return _fonts->Measure(_utf8, _size, _bold); });
}

}  // namespace platform
