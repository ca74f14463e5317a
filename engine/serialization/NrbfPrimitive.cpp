#include "engine/serialization/NrbfPrimitive.h"

namespace engine::nrbf {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

bool IsDigit(char _c) { return _c >= '0' && _c <= '9'; }

}  // namespace

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point _time) {
    const auto sinceEpoch = std::chrono::floor<Ticks>(_time.time_since_epoch());
    return DateTime{UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    // Do the limits in ticks so that converting to the clock's finer unit cannot overflow.
    const auto maxTicks = std::chrono::floor<Ticks>(Clock::time_point::max().time_since_epoch()).count();
    const auto minTicks = std::chrono::ceil<Ticks>(Clock::time_point::min().time_since_epoch()).count();
    if (ticks >= UnixEpochTicks + maxTicks) return Clock::time_point::max();
    if (ticks <= UnixEpochTicks + minTicks) return Clock::time_point::min();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(ticks - UnixEpochTicks)));
}

bool Decimal::IsWellFormed(std::string_view _text) {
    std::size_t i = 0;
    if (i < _text.size() && _text[i] == '-') ++i;
    const std::size_t integralStart = i;
    while (i < _text.size() && IsDigit(_text[i])) ++i;
    if (i == integralStart) return false;
    if (i == _text.size()) return true;
    if (_text[i] != '.') return false;
    const std::size_t fractionStart = ++i;
    while (i < _text.size() && IsDigit(_text[i])) ++i;
    return i > fractionStart && i == _text.size();
}

PrimitiveType PrimitiveTypeOf(const Primitive& _value) {
    return std::visit([](const auto& _alternative) { return PrimitiveTypeFor<std::decay_t<decltype(_alternative)>>(); },
                      _value);
}

std::string_view PrimitiveTypeName(PrimitiveType _type) {
    switch (_type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    return "unknown";
}

}  // namespace engine::nrbf
