#include "platform/sdl/SdlWebBrowser.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {

bool SdlWebBrowser::Open(const std::string& _address) {
    if (!engine::WebBrowser::IsOpenableAddress(_address)) {
        engine::Log::Error("not opening \"{}\": only http, https and file addresses are opened", _address);
        return false;
    }
    if (SDL_OpenURL(_address.c_str()) != 0) {
        engine::Log::Error("the system browser cannot open {}: {}", _address, SDL_GetError());
        return false;
    }
    engine::Log::Info("web page: {}", _address);
    return true;
}

}  // namespace platform
