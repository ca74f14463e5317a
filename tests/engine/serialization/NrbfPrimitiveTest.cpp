#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/serialization/NrbfPrimitive.h"

using namespace engine::nrbf;
using std::chrono::system_clock;

TEST(NrbfPrimitive, DateTimeCountsTicksFromYearOne) {
    using namespace std::chrono_literals;
    const system_clock::time_point epoch{};
    EXPECT_EQ(DateTime::FromTimePoint(epoch), (DateTime{621'355'968'000'000'000, DateTimeKind::Utc}));
    EXPECT_EQ(DateTime::FromTimePoint(epoch + 1500ms).ticks, 621'355'968'015'000'000);
    EXPECT_EQ(DateTime::FromTimePoint(epoch - 1ns).ticks, 621'355'967'999'999'999);  // rounds down, not towards zero
    // 2024-01-01T00:00:00Z, as .NET counts it.
    EXPECT_EQ(DateTime::FromTimePoint(system_clock::time_point(1'704'067'200s)).ticks, 638'396'640'000'000'000);

    const system_clock::time_point moment = epoch + 1'700'000'000s + 1234567us;
    EXPECT_EQ(DateTime::FromTimePoint(moment).ToTimePoint(), moment);
}

TEST(NrbfPrimitive, DateTimeBeyondTheClockClampsInsteadOfOverflowing) {
    EXPECT_EQ((DateTime{DateTime::MaxTicks, DateTimeKind::Utc}.ToTimePoint()), system_clock::time_point::max());
    EXPECT_EQ((DateTime{0, DateTimeKind::Utc}.ToTimePoint()), system_clock::time_point::min());
    EXPECT_EQ((DateTime{std::numeric_limits<std::int64_t>::min()}.ToTimePoint()), system_clock::time_point::min());
}

TEST(NrbfPrimitive, DecimalTextFollowsTheFormatsGrammar) {
    const std::pair<std::string_view, bool> cases[] = {
        {"0", true},     {"-12.50", true}, {"79228162514264337593543950335", true}, {"", false},  {"-", false},
        {"1.", false},   {".5", false},    {"+1", false},  {"1e5", false}, {"1.2.3", false}, {" 1", false}, {"--1", false},
    };
    for (const auto& [text, wellFormed] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(Decimal::IsWellFormed(text), wellFormed);
    }
}
