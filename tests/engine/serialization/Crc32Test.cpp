#include "engine/serialization/Crc32.h"

#include <gtest/gtest.h>

TEST(Crc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(engine::Crc32(""), 0u);
    EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(engine::Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}
