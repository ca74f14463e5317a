#pragma once

#include <optional>
#include <string_view>

#include "engine/time/Clock.h"

namespace engine {

// Reads a date-time written by a person or a server, the forms a general date parser takes:
//   ISO 8601: "2027-01-31", "2027-01-31T18:30", "2027-01-31 18:30:05.250", with an optional "Z"
//   or offset ("+02:00", "-0500");
//   US month-first: "1/31/2027", "1/31/2027 6:30 PM", "01/31/2027 18:30:05".
// A time without an offset is taken as UTC. Impossible dates and times (February 30, 25:00) and
// any trailing text are refused; dates outside the clock's span read as its first or last moment.
class DateTimeText {
public:
    static std::optional<Clock::TimePoint> Parse(std::string_view _text);
};

}  // namespace engine
