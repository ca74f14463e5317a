#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace game {

// A load checks every value against what play can produce and what the rest of the record allows,
// and brings an impossible one (from a damaged save, or one written elsewhere) back to the nearest
// possible value, with one log line per value, so that no save leaves the game stuck.
class SaveMending {
public:
    // The log line for one mended value: _what names it by its path in the record
    // ("playerData.unlockedGirlIndex"), _found and _mended are the values before and after.
    static void Report(std::string_view _what, std::string_view _found, std::string_view _mended);

    // Brings _value into [_min, _max]; a float that is not a number goes to _min.
    template <class T>
        requires std::is_arithmetic_v<T>
    static void KeepWithin(std::string_view _what, T& _value, T _min, T _max) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(_value)) {
                Report(_what, fmt::format("{}", _value), fmt::format("{}", _min));
                _value = _min;
                return;
            }
        }
        if (_value >= _min && _value <= _max) return;
        const T mended = std::clamp(_value, _min, _max);
        Report(_what, fmt::format("{}", _value), fmt::format("{}", mended));
        _value = mended;
    }
};

}  // namespace game
