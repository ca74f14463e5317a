#pragma once

#include <string>

#include "engine/services/WebBrowser.h"

namespace platform {

// The desktop's web view: the system browser, through SDL_OpenURL. Addresses that are not http,
// https or file are refused before the system sees them.
class SdlWebBrowser : public engine::WebBrowserService {
public:
    bool Open(const std::string& _address) override;
};

}  // namespace platform
