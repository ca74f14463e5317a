#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/serialization/NrbfEnums.h"

namespace engine::nrbf {

// The two top bits of a stored date-time. LocalAmbiguous is what .NET writes for a local time that
// falls in the repeated hour when daylight saving ends.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

// A .NET DateTime: 100-nanosecond ticks since 0001-01-01 00:00 (62 bits on the wire) and its kind.
struct DateTime {
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The instant as UTC ticks (sub-tick precision is dropped).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point _time);
    // The instant on the system clock, clamped to what a time_point can hold (about 1678..2262).
    std::chrono::system_clock::time_point ToTimePoint() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A .NET TimeSpan: signed 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

// A .NET decimal, kept as the text the format carries: an optional '-', digits, and an optional
// '.' followed by digits ("-12.50").
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
    static bool IsWellFormed(std::string_view _text);
};

// A .NET char: one UTF-16 code unit that is not half of a surrogate pair (UTF-8 on the wire).
struct Char {
    char16_t unit = 0;
    friend bool operator==(const Char&, const Char&) = default;
};

// One value of a primitive type; the alternative says which (bool is Boolean, std::uint8_t Byte,
// std::int8_t SByte, float Single, and so on).
using Primitive = std::variant<bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                               std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

template <class T, class... Alternatives>
concept OneOf = (std::same_as<T, Alternatives> || ...);

template <class T>
concept PrimitiveAlternative = OneOf<T, bool, std::uint8_t, Char, Decimal, double, std::int16_t, std::int32_t,
                                     std::int64_t, std::int8_t, float, TimeSpan, DateTime, std::uint16_t,
                                     std::uint32_t, std::uint64_t>;

template <PrimitiveAlternative T>
constexpr PrimitiveType PrimitiveTypeFor() {
    if constexpr (std::same_as<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::same_as<T, std::uint8_t>) return PrimitiveType::Byte;
    else if constexpr (std::same_as<T, Char>) return PrimitiveType::Char;
    else if constexpr (std::same_as<T, Decimal>) return PrimitiveType::Decimal;
    else if constexpr (std::same_as<T, double>) return PrimitiveType::Double;
    else if constexpr (std::same_as<T, std::int16_t>) return PrimitiveType::Int16;
    else if constexpr (std::same_as<T, std::int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::same_as<T, std::int64_t>) return PrimitiveType::Int64;
    else if constexpr (std::same_as<T, std::int8_t>) return PrimitiveType::SByte;
    else if constexpr (std::same_as<T, float>) return PrimitiveType::Single;
    else if constexpr (std::same_as<T, TimeSpan>) return PrimitiveType::TimeSpan;
    else if constexpr (std::same_as<T, DateTime>) return PrimitiveType::DateTime;
    else if constexpr (std::same_as<T, std::uint16_t>) return PrimitiveType::UInt16;
    else if constexpr (std::same_as<T, std::uint32_t>) return PrimitiveType::UInt32;
    else return PrimitiveType::UInt64;
}

PrimitiveType PrimitiveTypeOf(const Primitive& _value);

// The .NET name of a primitive type: "Int32", "DateTime", ... ("String" and "Null" included).
std::string_view PrimitiveTypeName(PrimitiveType _type);

}  // namespace engine::nrbf
