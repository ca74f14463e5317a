#include "engine/time/DateTimeText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using engine::DateTimeText;
using namespace std::chrono;

sys_time<milliseconds> Utc(int _y, unsigned _m, unsigned _d, int _h = 0, int _min = 0, int _s = 0, int _ms = 0) {
    return sys_days(year{_y} / month{_m} / day{_d}) + hours(_h) + minutes(_min) + seconds(_s) + milliseconds(_ms);
}

TEST(DateTimeText, ReadsTheUsualWrittenForms) {
    struct Case {
        std::string text;
        sys_time<milliseconds> expected;
    };
    const Case cases[] = {
        {"2027-01-31", Utc(2027, 1, 31)},
        {"2027-01-31T18:30", Utc(2027, 1, 31, 18, 30)},
        {"2027-01-31T18:30:05Z", Utc(2027, 1, 31, 18, 30, 5)},
        {"2027-01-31 18:30:05.25", Utc(2027, 1, 31, 18, 30, 5, 250)},
        {"2027-01-31T18:30:05.1234567Z", Utc(2027, 1, 31, 18, 30, 5, 123)},
        {"2027-01-31T20:30:00+02:00", Utc(2027, 1, 31, 18, 30)},
        {"2027-01-31T13:30:00-0500", Utc(2027, 1, 31, 18, 30)},
        {"1/31/2027", Utc(2027, 1, 31)},
        {"01/31/2027 18:30:05", Utc(2027, 1, 31, 18, 30, 5)},
        {"1/31/2027 6:30 PM", Utc(2027, 1, 31, 18, 30)},
        {"1/31/2027 12:15:00 am", Utc(2027, 1, 31, 0, 15)},
        {"  2024-02-29  ", Utc(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTimeText::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(time_point_cast<milliseconds>(*parsed), c.expected);
    }
}

TEST(DateTimeText, DatesBeyondTheClocksSpanAreHeldAtItsEnds) {
    EXPECT_EQ(DateTimeText::Parse("9999-12-31T23:59:59Z"), engine::Clock::TimePoint::max());
    EXPECT_EQ(DateTimeText::Parse("7220-01-31 18:30:00"), engine::Clock::TimePoint::max());
    EXPECT_EQ(DateTimeText::Parse("1/1/1000"), engine::Clock::TimePoint::min());
    EXPECT_LT(*DateTimeText::Parse("2261-01-01"), engine::Clock::TimePoint::max());
}

TEST(DateTimeText, RefusesImpossibleOrUnfinishedText) {
    for (const std::string text : {"", "soon", "2027-02-30", "2023-02-29", "2027-13-01", "2027-01-31T25:00", "2027-01-31T10:60",
                                   "2027-01-31T10:00:00+15:00", "2027-01-31 tomorrow", "2027-1-31", "31/01/2027",
                                   "1/31/2027 13:00 PM", "2027-01-31T", "20270131", "1/31/27"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTimeText::Parse(text).has_value());
    }
}

}  // namespace
