#include "engine/services/WebBrowser.h"

#include <gtest/gtest.h>

namespace {

TEST(WebBrowser, OpensOnlyWebAndFileAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},  {"HTTP://example.org", true},
        {"file:///usr/share/doc/index.html", true}, {"javascript:alert(1)", false},
        {"ftp://example.org", false},          {"", false},
        {"https://exa mple.org", false},        {"https://example.org/\n", false},
    };
    engine::RecordingWebBrowser browser;
    for (const Case& c : cases) EXPECT_EQ(browser.Open(c.address), c.opened) << c.address;
    ASSERT_EQ(browser.Opened().size(), 3u);
    EXPECT_EQ(browser.Opened().front(), "https://example.org/privacy");
}

}  // namespace
