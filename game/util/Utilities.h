#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <optional>
#include <span>
#include <string_view>

#include "engine/anim/ClipEvent.h"
#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace engine {
class ClipData;
class Component;
class Renderer;
class RoutineHandle;
class SkeletalAnimation;
}  // namespace engine

namespace game {

// Every value of an enumeration in declaration order; each enumeration the game iterates
// specialises it next to its declaration.
template <class T>
struct EnumValues;

// How a saved class is laid out as an MS-NRBF object graph; each saved class specialises it beside
// its mapping with ClassName (the root's class name), ToGraph(const T&) -> ClassPtr and
// FromGraph(const ClassObject&) -> Expected<T>, which checks every member it reads.
template <class T>
struct BinaryForm;

// Small helpers the whole game leans on: weighted choice, enumeration helpers, count formatting
// and hiding the game's rendering while an advert covers the screen.
class Utilities {
public:
    // Walks the weights in their order and returns the first key whose running sum reaches
    // total × r for a uniform r in [0, 1]. An empty mapping gives T{}.
    template <class Mapping>
    static auto GetWeightedRandomItem(const Mapping& _mapping) -> std::remove_cvref_t<decltype(_mapping.begin()->first)> {
        using T = std::remove_cvref_t<decltype(_mapping.begin()->first)>;
        if (_mapping.begin() == _mapping.end()) return T{};
        double total = 0.0;
        for (const auto& [key, weight] : _mapping) total += weight;
        const double target = total * engine::Random::Value();
        double sum = 0.0;
        for (const auto& [key, weight] : _mapping) {
            sum += weight;
            if (target <= sum) return key;
        }
        throw engine::OutOfRangeError("GetWeightedRandomItem: no entry reached the drawn weight");
    }

    template <class T>
    static T RandomElement(const std::vector<T>& _items) {
        if (_items.empty()) return T{};
        return _items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_items.size())))];
    }

    static bool FiftyFifty() { return engine::Random::Value() <= 0.5f; }

    template <class T>
    static constexpr const auto& GetValues() {
        return EnumValues<T>::values;
    }
    template <class T>
    static int GetIndex(T _value) {
        const auto& values = GetValues<T>();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == _value) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    static T GetEnum(int _index) {
        const auto& values = GetValues<T>();
        if (_index < 0 || static_cast<std::size_t>(_index) >= values.size())
            throw engine::OutOfRangeError("GetEnum: index " + std::to_string(_index) + " is outside the enumeration");
        return values[static_cast<std::size_t>(_index)];
    }

    // The count's decimal digits left-padded with 0 to _textLength; "x" in front with _addX.
    // A longer count is not cut.
    static std::string FormatTextForCount(std::uint32_t _count, int _textLength, bool _addX);

    // The address followed by "?p=" and two random integers in [1000000, 8000000).
    static std::string URLAntiCacheRandomizer(const std::string& _address);

    // Switches off every renderer present (world sprites, texts and canvases) and sets WatchingAd.
    static void DisableRenderingForAds();
    // Switches back on those of them that still exist, forgets them and clears WatchingAd.
    static void EnableRenderingForAds();

    // Clip queries on a rig: whether it has the clip, its length in seconds (0 when it has none).
    static bool HasClip(const engine::SkeletalAnimation& _animation, std::string_view _clip);
    static float GetTimeForClip(const engine::SkeletalAnimation& _animation, std::string_view _clip);
    // Every keyed event of that name on the clip, in timeline order; the first of them.
    static std::vector<engine::ClipEvent> FindEventsWithName(const engine::ClipData& _clip, std::string_view _event);
    static std::optional<engine::ClipEvent> FindEventWithName(const engine::ClipData& _clip, std::string_view _event);

    // Stops the routine on its owner if the handle holds one, and empties the handle.
    static void SafeStopCoroutine(engine::Component& _owner, engine::RoutineHandle& _routine);

    // The object graph as MS-NRBF bytes.
    template <class T>
    static engine::Expected<std::vector<std::uint8_t>> ObjectToByteArray(const T& _object) {
        return engine::nrbf::Write(BinaryForm<T>::ToGraph(_object));
    }
    // The object the bytes hold, or why they hold none: damaged bytes, a root of another class, or
    // a member missing or of the wrong type. A stream whose root is null holds no object either.
    template <class T>
    static engine::Expected<T> ByteArrayToObject(std::span<const std::uint8_t> _bytes,
                                                 const engine::nrbf::ReadLimits& _limits = {}) {
        engine::Expected<engine::nrbf::ClassPtr> root = engine::nrbf::ReadClass(_bytes, BinaryForm<T>::ClassName, _limits);
        if (!root) return root.Error();
        return BinaryForm<T>::FromGraph(**root);
    }

    static inline bool WatchingAd = false;

private:
    static inline std::vector<engine::Ref<engine::Renderer>> AllRects;
};

}  // namespace game
