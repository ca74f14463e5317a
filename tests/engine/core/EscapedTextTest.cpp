#include "engine/core/EscapedText.h"

#include <gtest/gtest.h>

TEST(EscapedText, KeepsPrintableTextAndEscapesEverythingElseByteByByte) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view escaped;
    } cases[] = {
        {"plain ASCII", "PlayerManager 12 'x'", "PlayerManager 12 'x'"},
        {"letters beyond ASCII", "Spieler\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Spieler\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"control characters", std::string_view("a\nb\tc\x1B[2Jd\0e\x7F", 13), "a\\x0Ab\\x09c\\x1B[2Jd\\x00e\\x7F"},
        {"backslash", "C:\\saves", "C:\\\\saves"},
        {"byte that starts nothing", "\xFF\xFE", "\\xFF\\xFE"},
        {"sequence cut short", "ab\xE2\x82", "ab\\xE2\\x82"},
        {"overlong form", "\xC0\x80", "\\xC0\\x80"},
        {"half of a surrogate pair", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"C1 control character", "x\xC2\x85y", "x\\xC2\\x85y"},
    };
    for (const auto& [name, text, escaped] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::EscapedText(text), escaped);
    }
}
