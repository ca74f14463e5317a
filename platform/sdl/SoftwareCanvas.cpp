#include "platform/sdl/SoftwareCanvas.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int _width, int _height, std::shared_ptr<SdlFonts> _fonts,
                                                       std::string& _error) {
    std::unique_ptr<SoftwareCanvas> canvas(new SoftwareCanvas());
    canvas->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!canvas->surface) {
        _error = std::string("cannot make a ") + std::to_string(_width) + "x" + std::to_string(_height) +
                 " picture: " + SDL_GetError();
        return nullptr;
    }
    canvas->renderer.reset(SDL_CreateSoftwareRenderer(canvas->surface.get()));
    if (!canvas->renderer) {
        _error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    canvas->drawer = std::make_unique<SdlDrawer>(canvas->renderer.get(), std::move(_fonts));
    return canvas;
}

engine::Color SoftwareCanvas::ReadPixel(int _x, int _y) {
    SDL_RenderFlush(renderer.get());
    if (_x < 0 || _y < 0 || _x >= surface->w || _y >= surface->h) return engine::Color::Clear();
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(_y) * surface->pitch;
    const Uint8* p = row + static_cast<std::ptrdiff_t>(_x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::vector<std::uint8_t> SoftwareCanvas::ReadPixels() {
    SDL_RenderFlush(renderer.get());
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::copy(from, from + row, pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return pixels;
}

std::string SoftwareCanvas::TargetProblem(const std::string& _path) {
    struct stat info {};
    if (lstat(_path.c_str(), &info) != 0) return {};
    const auto kind = [&]() -> const char* {
        if (S_ISREG(info.st_mode)) return nullptr;
        if (S_ISLNK(info.st_mode)) return "a symbolic link";
        if (S_ISFIFO(info.st_mode)) return "a named pipe";
        if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
        if (S_ISDIR(info.st_mode)) return "a folder";
        return "not a regular file";
    }();
    if (!kind) return {};
    return "will not write a picture to '" + _path + "': it is " + kind +
           ", which the picture would replace; give the name of a regular file or of none yet";
}

bool SoftwareCanvas::SavePng(const std::string& _path, std::string& _error) {
    SDL_RenderFlush(renderer.get());
    const std::string temporary = _path + ".partial";
    for (const std::string& target : {_path, temporary}) {
        if (std::string problem = TargetProblem(target); !problem.empty()) {
            _error = std::move(problem);
            return false;
        }
    }
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) {
        _error = "cannot write '" + _path + "': " + IMG_GetError();
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), _path.c_str()) != 0) {
        _error = "cannot move the picture into place at '" + _path + "': " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
