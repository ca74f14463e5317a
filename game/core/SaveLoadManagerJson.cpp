/*
 * Builds a readable JSON tree from a save record, with enum values as names and date-times as ISO
 * text. ToJson hands the record to ObjectJson, which lets the class's own VisitPersisted walk its
 * members and show each one to a JsonWriter. The writer picks an overload by the member's C++ type
 * and goes back through ObjectJson for nested classes. The ordered JSON type keeps keys in the
 * order they are visited, so the output follows the saved order.
 */
#include "game/core/SaveLoadManagerJson.h"

#include <fmt/format.h>

#include <array>
#include <bitset>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/AcquiredStats.h"
#include "game/core/GameEnums.h"
#include "game/core/ObjectiveManager.h"
#include "game/core/OrderedMap.h"

namespace game {

namespace {

using engine::nrbf::DateTime;
using engine::nrbf::DateTimeKind;
using Json = nlohmann::ordered_json;

// Left undefined for other types, so writing an enumeration without a name table fails to compile.
template <class E>
struct EnumNames;
template <>
struct EnumNames<Alien> {
    static constexpr std::array<std::string_view, 4> Names{"None", "Cinderjack", "Zipstreak", "Voltcrag"};
};
template <>
struct EnumNames<ChipType> {
    static constexpr auto Names = ChipTypeNames;
};
template <>
struct EnumNames<ModType> {
    static constexpr auto Names = ModTypeNames;
};

template <class E>
std::string NameOf(E _value) {
    const int index = Utilities::GetIndex(_value);
    // An index outside the table yields the enum's own number as text, so a damaged value still
    // shows. For Alien, index 3 gives "Voltcrag", while index 4 gives digits.
    if (index < 0 || static_cast<std::size_t>(index) >= EnumNames<E>::Names.size()) return std::to_string(static_cast<int>(_value));
    return std::string(EnumNames<E>::Names[static_cast<std::size_t>(index)]);
}

// "2024-06-01T12:30:05.1234567Z": the proleptic Gregorian date of the ticks, to the tick.
std::string IsoText(const DateTime& _time) {
    using namespace std::chrono;
    constexpr std::int64_t TicksPerDay = 864'000'000'000;
    // Days from 0001-01-01 to 1970-01-01.
    constexpr int DaysBeforeUnixEpoch = 719'162;
    const auto day = static_cast<int>(_time.ticks / TicksPerDay);
    const std::int64_t tickOfDay = _time.ticks % TicksPerDay;
    // sys_days counts from 1970, hence the shift: ticks 0 is day 0, becomes -719162 and prints as
    // 0001-01-01.
    const year_month_day date{sys_days{days{day - DaysBeforeUnixEpoch}}};
    const std::int64_t seconds = tickOfDay / 10'000'000;
    // For 12:30:05 the seconds are 45005: 45005 / 3600 is 12, 750 % 60 is 30 and 45005 % 60 is 5.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), seconds / 3600,
                       seconds / 60 % 60, seconds % 60, tickOfDay % 10'000'000, _time.kind == DateTimeKind::Utc ? "Z" : "");
}

template <class T>
concept JsonClass = requires(const T& _value) { T::VisitPersisted(_value, [](std::string_view, const auto&) {}); };

// Declared ahead because JsonWriter and ObjectJson call each other.
template <JsonClass T>
Json ObjectJson(const T& _value);

class JsonWriter {
public:
    explicit JsonWriter(Json& _object) : object(_object) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(std::string_view _name, const T& _value) {
        object[std::string(_name)] = _value;
    }
    void operator()(std::string_view _name, const DateTime& _time) { object[std::string(_name)] = IsoText(_time); }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view _name, const std::vector<E>& _list) {
        Json items = Json::array();
        for (const E item : _list) items.push_back(NameOf(item));
        object[std::string(_name)] = std::move(items);
    }
    template <class K>
    void operator()(std::string_view _name, const OrderedMap<K, std::int32_t>& _map) {
        Json entries = Json::object();
        // Keys go through NameOf, so one outside the enumeration appears under its number.
        for (const auto& [key, value] : _map) entries[NameOf(key)] = value;
        object[std::string(_name)] = std::move(entries);
    }
    template <std::size_t N>
    void operator()(std::string_view _name, const std::bitset<N>& _bits) {
        Json bits = Json::array();
        // Bit 0 comes first, and clear bits are written too, so array positions match bit
        // positions.
        for (std::size_t i = 0; i < N; ++i) bits.push_back(static_cast<bool>(_bits[i]));
        object[std::string(_name)] = std::move(bits);
    }
    template <JsonClass T>
    void operator()(std::string_view _name, const T& _nested) {
        object[std::string(_name)] = ObjectJson(_nested);
    }
    template <JsonClass T>
    void operator()(std::string_view _name, const std::optional<T>& _nested) {
        // An empty optional keeps its key, with null as the value.
        object[std::string(_name)] = _nested ? ObjectJson(*_nested) : Json(nullptr);
    }

private:
    Json& object;
};

template <JsonClass T>
Json ObjectJson(const T& _value) {
    // Starts as an explicit object, since a default Json is null.
    Json object = Json::object();
    T::VisitPersisted(_value, JsonWriter(object));
    return object;
}

}  // namespace

nlohmann::ordered_json SaveLoadManagerJson::ToJson(const SaveLoadManager& _record) { return ObjectJson(_record); }

}  // namespace game
