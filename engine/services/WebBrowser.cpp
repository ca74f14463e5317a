#include "engine/services/WebBrowser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::unique_ptr<WebBrowserService>& Installed() {
    static std::unique_ptr<WebBrowserService> service = std::make_unique<RecordingWebBrowser>();
    return service;
}

bool StartsWithNoCase(const std::string& _text, std::string_view _prefix) {
    return _text.size() >= _prefix.size() &&
           std::equal(_prefix.begin(), _prefix.end(), _text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

}  // namespace

WebBrowserService& WebBrowser::Current() { return *Installed(); }

void WebBrowser::Install(std::unique_ptr<WebBrowserService> _service) {
    Installed() = _service ? std::move(_service) : std::make_unique<RecordingWebBrowser>();
}

bool WebBrowser::IsOpenableAddress(const std::string& _address) {
    const bool printable = std::all_of(_address.begin(), _address.end(),
                                       [](char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7f; });
    return printable && (StartsWithNoCase(_address, "https://") || StartsWithNoCase(_address, "http://") ||
                         StartsWithNoCase(_address, "file://"));
}

bool RecordingWebBrowser::Open(const std::string& _address) {
    if (!WebBrowser::IsOpenableAddress(_address)) {
        Log::Error("not opening \"{}\": only http, https and file addresses are opened", _address);
        return false;
    }
    Log::Info("web page: {}", _address);
    opened.push_back(_address);
    return true;
}

}  // namespace engine
