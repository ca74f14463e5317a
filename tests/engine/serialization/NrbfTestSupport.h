#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfCollections.h"

namespace nrbf_test {

inline constexpr std::string_view GameLibrary = "Skerry, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Hand-built streams, byte by byte, for the shapes the writer never produces.
class StreamBytes {
public:
    StreamBytes& U8(std::uint8_t _value) {
        bytes.push_back(_value);
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<std::uint8_t> _values) {
        bytes.insert(bytes.end(), _values);
        return *this;
    }
    StreamBytes& I32(std::int32_t _value) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(_value) >> (8 * i)));
        return *this;
    }
    StreamBytes& U64(std::uint64_t _value) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(_value >> (8 * i)));
        return *this;
    }
    // A length-prefixed string (7-bit groups).
    StreamBytes& Str(std::string_view _text) {
        auto length = static_cast<std::uint32_t>(_text.size());
        while (length >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), _text.begin(), _text.end());
        return *this;
    }
    StreamBytes& Header(std::int32_t _rootId = 1) { return U8(0).I32(_rootId).I32(-1).I32(1).I32(0); }
    StreamBytes& End() { return U8(11); }

    std::vector<std::uint8_t> bytes;
};

// A record shaped like the game's save: a root of flags and counters, a nested progress object
// with stats objects, a list of enums, two dictionaries keyed by enums, bit arrays and date-times.
inline engine::nrbf::ClassPtr SampleSave() {
    using namespace engine::nrbf;
    const std::string library(GameLibrary);
    const ItemType alien = ItemType::OfEnum("Alien", library);
    const auto enumValue = [&](const char* _type, std::int32_t _value) { return Value(MakeEnum(_type, library, _value)); };

    auto stats = [&](std::int32_t _level) {
        auto object = std::make_shared<ClassObject>("AcquiredStats", library);
        object->Add("health", _level).Add("stamina", _level + 1).Add("attack", _level + 2).Add("shield", _level + 3);
        object->Add("auraUnlocked", true).Add("x2AttackUnlocked", false).Add("x3AttackUnlocked", _level > 1);
        object->AddObject("unlockedAuras", MakeBitArray({true, false, true, false, false, false, false, false, false, true}));
        object->Add("EquippedAuraIndex", std::int32_t{-1});
        return object;
    };
    auto objectives = std::make_shared<ClassObject>("ObjectiveManager", library);
    objectives->Add("NextNarrativeObjectivePercent", std::uint32_t{25}).Add("NextGiftObjectivePercent", std::uint32_t{50});

    auto player = std::make_shared<ClassObject>("PlayerManager", library);
    player->Add("goldCount", std::uint32_t{1234}).Add("heartShardCount", std::uint32_t{3}).Add("bestScore", std::uint32_t{98765});
    player->Add("globalProgressUnclamped", std::uint32_t{7}).Add("unlockedGirlIndex", std::int32_t{2});
    player->AddObject("unlockedGirls", MakeList(alien, {enumValue("Alien", 1), enumValue("Alien", 3)}));
    player->Add("unlockedLumtrina", false);
    player->AddObject("cinderjackAcquiredStats", stats(1));
    player->AddObject("zipstreakAcquiredStats", stats(2));
    player->AddObject("voltcragAcquiredStats", stats(3));
    player->AddObject("objectives", objectives);
    player->Add("xp", std::int32_t{4200}).Add("powerLevel", std::int32_t{12}).Add("promotion", std::int32_t{1});
    player->AddObject("chipInventory", MakeDictionary(ItemType::OfEnum("ChipType", library), ItemType::OfPrimitive(PrimitiveType::Int32),
                                                      {{enumValue("ChipType", 1), std::int32_t{5}}, {enumValue("ChipType", 4), std::int32_t{2}}}));
    player->AddObject("unlockedMods", MakeBitArray(std::vector<bool>(10, true)));
    player->Add("equippedMod1", std::int32_t{0}).Add("equippedMod2", std::int32_t{8});
    player->AddObject("modUpgrade", MakeDictionary(ItemType::OfEnum("ModType", library), ItemType::OfPrimitive(PrimitiveType::Int32),
                                                   {{enumValue("ModType", 0), std::int32_t{3}}, {enumValue("ModType", 8), std::int32_t{1}}}));
    player->Add("enemiesDefeated", std::int64_t{321}).Add("gearCollected", std::int64_t{99999}).Add("roundsPlayed", std::int64_t{42});
    player->Add("difficultyWeightIndex", 1.5f).Add("difficultyCurveValue", 0.25f);

    auto spawner = std::make_shared<ClassObject>("GiftSpawner", library);
    spawner->Add("TimeSinceLastFreeGift", DateTime{638'000'000'000'000'000, DateTimeKind::Utc});
    spawner->Add("RoundsSinceLastEarnOppurtunty", std::int32_t{3}).Add("FreeGiftWaitTier", std::int32_t{0});

    auto root = std::make_shared<ClassObject>("SaveLoadManager", library);
    root->AddObject("playerData", player).AddObject("spawnerData", spawner);
    root->Add("inTutorial", true).Add("shownCharacterSwap", false).Add("battlesSinceStarted", std::int32_t{17});
    root->Add("roomsTIllFirstHeartShard", std::int32_t{2}).Add("roundsSinceReviveOpportunity", std::int32_t{3});
    root->Add("musicMuted", false).Add("hasSeenAgreement", true).Add("roomsTillSeenSponsorshipBot", std::int32_t{20});
    root->Add("appPauseTime", DateTime{}).Add("idleEarnGoldCache", std::int32_t{0});
    return root;
}

// Every record kind the writer produces, in a few hundred bytes: libraries, first and repeated
// class records, references, a shared string, typed primitives, null runs, a list of enums, a
// dictionary, a bit array and a date-time.
inline engine::nrbf::ClassPtr CompactSample() {
    using namespace engine::nrbf;
    const ItemType kind = ItemType::OfEnum("K", "L");
    const Value shared("s");
    auto inner = [](std::int32_t _n) { return std::make_shared<ClassObject>(ClassObject("I", "L").Add("n", _n)); };
    auto root = std::make_shared<ClassObject>("R", "L");
    root->AddObject("a", inner(1)).AddObject("b", inner(2));
    root->Add("t1", TypeInfo::OfString(), shared).Add("t2", TypeInfo::OfString(), shared);
    root->Add("boxed", TypeInfo::OfObject(), std::int16_t{-3});
    root->AddArray("sparse", ArrayObject::OfObjects({Value(), Value(), "x", Value()}));
    root->AddObject("list", MakeList(kind, {Value(MakeEnum("K", "L", 1)), Value(MakeEnum("K", "L", 2))}));
    root->AddObject("map", MakeDictionary(kind, ItemType::OfPrimitive(PrimitiveType::Int32), {{Value(MakeEnum("K", "L", 3)), std::int32_t{9}}}));
    root->AddObject("bits", MakeBitArray({true, false, true}));
    root->Add("when", DateTime{DateTime::UnixEpochTicks, DateTimeKind::Utc});
    return root;
}

// The layout .NET's BinaryFormatter writes and our writer does not: a value type nested inline as
// a class record with a negative id, a class record without member types, a BinaryLibrary record
// in front of a member value, and a reference to an array that comes later in the stream.
// Holder{pair = KV{key 7, value 1.0f}, names = {"a", null}, when = 1970-01-01 UTC, extra = Untyped{n 42}}.
inline std::vector<std::uint8_t> DotNetStyleStream() {
    StreamBytes stream;
    stream.Header().U8(12).I32(2).Str("Game");
    stream.U8(5).I32(1).Str("Holder").I32(4).Str("pair").Str("names").Str("when").Str("extra");
    stream.Raw({3, 6, 0, 2}).Str("KV").U8(13).I32(2);
    stream.U8(4).I32(-3).Str("KV").I32(2).Str("key").Str("value").Raw({0, 2, 8});  // pair, inline, id -3
    stream.I32(7).Raw({8, 11}).Raw({0x00, 0x00, 0x80, 0x3F});                      // key 7, value (Single) 1.0
    stream.U8(9).I32(5);                                                          // names: forward reference
    stream.U64(engine::nrbf::DateTime::UnixEpochTicks | (std::uint64_t{1} << 62)); // when
    stream.U8(12).I32(3).Str("Other");                                            // a library before a value
    stream.U8(2).I32(6).Str("Untyped").I32(1).Str("n").Raw({8, 8}).I32(42);       // extra: no member types
    stream.U8(17).I32(5).I32(2).U8(6).I32(8).Str("a").U8(10);                     // names = {"a", null}
    stream.End();
    return stream.bytes;
}

}  // namespace nrbf_test
