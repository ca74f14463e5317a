#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Opens an address outside the game: the system browser on the desktop. Only http, https and
// file addresses are opened; anything else is refused with a log line.
class WebBrowserService {
public:
    virtual ~WebBrowserService() = default;
    // True when the address was handed to the browser.
    virtual bool Open(const std::string& _address) = 0;
};

// The process-wide browser (one that only logs until the host installs another).
class WebBrowser {
public:
    static WebBrowserService& Current();
    static void Install(std::unique_ptr<WebBrowserService> _service);
    // Whether the address is one the game may hand to a browser.
    static bool IsOpenableAddress(const std::string& _address);
};

// Keeps every address it is asked to open: headless runs and tests.
class RecordingWebBrowser : public WebBrowserService {
public:
    bool Open(const std::string& _address) override;
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

}  // namespace engine
