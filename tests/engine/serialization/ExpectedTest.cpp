#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/Expected.h"

using engine::DataError;
using engine::Expected;

namespace {

Expected<std::vector<std::string>> Words(bool _ok) {
    if (!_ok) return DataError{"no words"};
    return std::vector<std::string>{"a long enough word to live on the heap", "b"};
}

}  // namespace

TEST(Expected, HoldsEitherTheValueOrTheReason) {
    const auto good = Words(true);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->size(), 2u);
    const auto bad = Words(false);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().message, "no words");
    EXPECT_EQ(bad.ValueOr({"fallback"}), std::vector<std::string>{"fallback"});
}

TEST(Expected, ValueOfATemporaryOutlivesTheTemporary) {
    std::string joined;
    for (const std::string& word : Words(true).Value()) joined += word;
    for (const std::string& word : *Words(true)) joined += word;
    EXPECT_EQ(joined, "a long enough word to live on the heapba long enough word to live on the heapb");
}

TEST(ExpectedDeathTest, ReadingTheValueOfAnErrorIsAProgrammerError) {
    EXPECT_DEATH((void)Words(false).Value(), "Expected::Value read on an error: no words");
}
