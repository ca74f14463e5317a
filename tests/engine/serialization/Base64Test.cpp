#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/Base64.h"

using engine::Base64Decode;
using engine::Base64Encode;

namespace {

std::vector<std::uint8_t> BytesOf(std::string_view _text) { return {_text.begin(), _text.end()}; }

}  // namespace

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(std::string(plain));
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded);
        const auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.Error().message;
        EXPECT_EQ(*decoded, BytesOf(plain));
    }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    for (std::size_t length : {0u, 1u, 2u, 3u, 254u, 255u, 256u}) {
        SCOPED_TRACE(length);
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + length);
        const std::string text = Base64Encode(part);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        const auto decoded = Base64Decode(text);
        ASSERT_TRUE(decoded) << decoded.Error().message;
        EXPECT_EQ(*decoded, part);
    }
    EXPECT_EQ(Base64Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, RefusesWhatEncodeWouldNeverWrite) {
    const struct {
        std::string_view text;
        std::string_view complaint;
    } cases[] = {
        {"Zg=", "4-character groups"},
        {"Zm9vY", "4-character groups"},
        {"Zm9v\n", "4-character groups"},
        {"Zm9v Zm9", "outside the alphabet"},
        {"Zm9*", "outside the alphabet"},
        {"Zm-_", "outside the alphabet"},
        {"Z=g=", "outside the alphabet"},
        {"====", "outside the alphabet"},
        {"A===", "outside the alphabet"},
        {"Zg==Zg==", "outside the alphabet"},
        {"\xC3\xA9==", "outside the alphabet"},
        {"Zh==", "padding"},
        {"Zm9=", "padding"},
    };
    for (const auto& [text, complaint] : cases) {
        SCOPED_TRACE(std::string(text));
        const auto decoded = Base64Decode(text);
        ASSERT_FALSE(decoded);
        EXPECT_NE(decoded.Error().message.find(complaint), std::string::npos) << decoded.Error().message;
    }
}
