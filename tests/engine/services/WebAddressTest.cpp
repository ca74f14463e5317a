#include "engine/services/WebAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::WebAddress;

TEST(WebAddress, ResolvesRelativePathsAndRefusesThoseThatLeaveTheBase) {
    struct Case {
        std::string base;
        std::string relative;
        std::optional<std::string> expected;
    };
    const std::string base = "https://cdn.example.com/sponsors/";
    const Case cases[] = {
        {base, "billboard.png", "https://cdn.example.com/sponsors/billboard.png"},
        {base, "2027/winter/board.jpg", "https://cdn.example.com/sponsors/2027/winter/board.jpg"},
        {base, "/elsewhere/board.png", "https://cdn.example.com/elsewhere/board.png"},
        {base, "@evil.example.net/board.png", "https://cdn.example.com/sponsors/@evil.example.net/board.png"},
        {"http://127.0.0.1:8080/", "a.png", "http://127.0.0.1:8080/a.png"},
        {base, "https://evil.example.net/board.png", std::nullopt},
        {base, "//evil.example.net/board.png", std::nullopt},
        {base, "http://cdn.example.com/sponsors/board.png", std::nullopt},
        {base, "https://cdn.example.com:8443/board.png", std::nullopt},
        {base, "https://user@cdn.example.com/board.png", std::nullopt},
        {base, "file:///etc/passwd", std::nullopt},
        {base, "board.png\r\nHost: evil", std::nullopt},
        {base, "..\\..\\board.png", std::nullopt},
        {"not an address", "board.png", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + " + " + c.relative);
        EXPECT_EQ(WebAddress::ResolveWithin(c.base, c.relative), c.expected);
    }
}

}  // namespace
