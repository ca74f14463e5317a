/*
 * Builds object graphs in memory for tests of save reading, and derives altered graphs from them.
 * The small helpers at the top make enums, lists, maps, bit arrays and empty game classes; the
 * graph functions fill these with fixed values, and FullRecordGraph joins the player and spawner
 * parts under one root. The With functions leave their input alone and return a new object, so
 * edits can be nested: change a member of PlayerGraph(), then put the result into the record as
 * "playerData" through WithObject. Apart from the library name, no state is kept between calls.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfCollections.h"
#include "game/core/SaveLoadManager.h"

// A save record written out by hand in the layout the game reads, with every member away from its
// new-game value, and small edits of such graphs for damaged variants.
namespace save_testing {

// The string is built on the first call and lives until the program ends, so the returned
// reference stays valid for callers that hold on to it.
inline const std::string& Library() {
    static const std::string library(game::SaveLoadManager::LibraryName);
    return library;
}

inline engine::nrbf::Value Enum(const char* _type, std::int32_t _value) {
    return engine::nrbf::Value(engine::nrbf::MakeEnum(_type, Library(), _value));
}

// The element type is given to the list separately from its items, so an empty _values still
// yields a list typed as _type. Items keep the order of _values.
inline engine::nrbf::ClassPtr EnumList(const char* _type, const std::vector<std::int32_t>& _values) {
    std::vector<engine::nrbf::Value> items;
    for (const std::int32_t value : _values) items.push_back(Enum(_type, value));
    return engine::nrbf::MakeList(engine::nrbf::ItemType::OfEnum(_type, Library()), std::move(items));
}

// Only the keys are enums; the values are plain Int32. Pairs are passed on in the order given,
// with no sorting and no check for repeated keys.
inline engine::nrbf::ClassPtr EnumMap(const char* _type, const std::vector<std::pair<std::int32_t, std::int32_t>>& _pairs) {
    using namespace engine::nrbf;
    std::vector<std::pair<Value, Value>> pairs;
    for (const auto& [key, value] : _pairs) pairs.emplace_back(Enum(_type, key), Value(value));
    return MakeDictionary(ItemType::OfEnum(_type, Library()), ItemType::OfPrimitive(PrimitiveType::Int32), std::move(pairs));
}

// Each index in _set must be below _length, because the write into the vector is unchecked.
// Bits(10, {0, 2, 6, 8}) gives ten bits with those four true.
inline engine::nrbf::ClassPtr Bits(std::size_t _length, const std::vector<std::size_t>& _set) {
    std::vector<bool> bits(_length, false);
    for (const std::size_t i : _set) bits[i] = true;
    return engine::nrbf::MakeBitArray(bits);
}

inline std::shared_ptr<engine::nrbf::ClassObject> GameClass(const char* _name) {
    return std::make_shared<engine::nrbf::ClassObject>(_name, Library());
}

// 2024-05-01T10:00:00Z and 2024-05-02T08:30:00.5Z as .NET ticks.
inline constexpr std::int64_t GiftTicks = 638'501'544'000'000'000;
// A tick is 100 ns. The two constants differ by 810,005,000,000 ticks, which is 81,000.5 seconds
// or 22.5 hours and half a second, so this one also covers a time with a fraction of a second.
inline constexpr std::int64_t PauseTicks = 638'502'354'005'000'000;

// _base makes the three stat blocks differ, so blocks that were swapped on reading would show.
// With 0 to 2 the first four numbers stay within 0 to 3: a _base of 2 gives 2, 3, 0 and 1, the
// third wrapping through % 4. It is also a bit index, so it must not be negative or above 9.
inline engine::nrbf::ClassPtr AcquiredStatsGraph(std::int32_t _base) {
    auto stats = GameClass("AcquiredStats");
    stats->Add("health", _base).Add("stamina", _base + 1).Add("attack", (_base + 2) % 4).Add("shield", 3 - _base);
    stats->Add("auraUnlocked", true).Add("x2AttackUnlocked", _base != 1).Add("x3AttackUnlocked", true);
    stats->AddObject("unlockedAuras", Bits(10, {static_cast<std::size_t>(_base), 9}));
    stats->Add("EquippedAuraIndex", _base + 3);
    return stats;
}

// The mod values agree with one another: bits 0, 2, 6 and 8 are set, the upgrade map has the same
// four keys, and the equipped mods 6 and 8 are among them. The enemy and gear totals exceed 32
// bits, so a narrowed read would change them. Both floats are exact in binary and can be compared
// for equality.
inline engine::nrbf::ClassPtr PlayerGraph() {
    auto player = GameClass("PlayerManager");
    player->Add("goldCount", std::uint32_t{812}).Add("heartShardCount", std::uint32_t{9});
    player->Add("bestScore", std::uint32_t{4321}).Add("globalProgressUnclamped", std::uint32_t{777});
    player->Add("unlockedGirlIndex", std::int32_t{2});
    player->AddObject("unlockedGirls", EnumList("Alien", {2, 3, 1}));
    player->Add("unlockedLumtrina", true);
    player->AddObject("cinderjackAcquiredStats", AcquiredStatsGraph(1));
    player->AddObject("zipstreakAcquiredStats", AcquiredStatsGraph(2));
    player->AddObject("voltcragAcquiredStats", AcquiredStatsGraph(0));
    auto objectives = GameClass("ObjectiveManager");
    objectives->Add("NextNarrativeObjectivePercent", std::uint32_t{360}).Add("NextGiftObjectivePercent", std::uint32_t{541});
    player->AddObject("objectives", objectives);
    player->Add("xp", std::int32_t{2100}).Add("powerLevel", std::int32_t{14}).Add("promotion", std::int32_t{1});
    player->AddObject("chipInventory", EnumMap("ChipType", {{2, 3}, {1, 1}, {3, 4}, {4, 2}}));
    player->AddObject("unlockedMods", Bits(10, {0, 2, 6, 8}));
    player->Add("equippedMod1", std::int32_t{6}).Add("equippedMod2", std::int32_t{8});
    player->AddObject("modUpgrade", EnumMap("ModType", {{0, 1}, {2, 5}, {6, 3}, {8, 2}}));
    player->Add("enemiesDefeated", std::int64_t{5'000'000'000}).Add("gearCollected", std::int64_t{123'456'789'012});
    player->Add("roundsPlayed", std::int64_t{345});
    player->Add("difficultyWeightIndex", 2.5f).Add("difficultyCurveValue", 0.375f);
    return player;
}

inline engine::nrbf::ClassPtr SpawnerGraph() {
    auto spawner = GameClass("GiftSpawner");
    spawner->Add("TimeSinceLastFreeGift", engine::nrbf::DateTime{GiftTicks, engine::nrbf::DateTimeKind::Utc});
    spawner->Add("RoundsSinceLastEarnOppurtunty", std::int32_t{1}).Add("FreeGiftWaitTier", std::int32_t{4});
    return spawner;
}

// Every member of the record away from its new-game value.
inline engine::nrbf::ClassPtr FullRecordGraph() {
    auto root = GameClass("SaveLoadManager");
    root->AddObject("playerData", PlayerGraph()).AddObject("spawnerData", SpawnerGraph());
    root->Add("inTutorial", false).Add("shownCharacterSwap", true).Add("shownTimer", true).Add("shownStun", true);
    root->Add("shownCharge", true).Add("shownCounter", true);
    // Member names are data and go into the graph as spelled here, odd capitals included; tidying
    // one would produce a different member.
    root->Add("battlesSinceStarted", std::int32_t{42}).Add("roomsTIllFirstHeartShard", std::int32_t{0});
    root->Add("roundsSinceReviveOpportunity", std::int32_t{1});
    root->Add("musicMuted", true).Add("sfxMuted", true).Add("hasSeenAgreement", true);
    root->Add("roomsTillSeenSponsorshipBot", std::int32_t{7}).Add("allowNotifications", false);
    root->Add("appPauseTime", engine::nrbf::DateTime{PauseTicks, engine::nrbf::DateTimeKind::Utc});
    root->Add("idleEarnGoldCache", std::int32_t{480});
    return root;
}

// A copy of the object with one member's type and value replaced, or with the member left out
// when _replacement is empty.
inline engine::nrbf::ClassPtr WithMember(const engine::nrbf::ClassPtr& _object, std::string_view _member,
                                         std::optional<std::pair<engine::nrbf::TypeInfo, engine::nrbf::Value>> _replacement) {
    auto copy = std::make_shared<engine::nrbf::ClassObject>(_object->Name(), _object->Library());
    const auto& members = _object->Layout().members;
    // Layout members and values run in parallel, so one index serves both, and the copy keeps the
    // member order. A _member that matches no name adds nothing: the result then equals the input.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].name != _member) {
            copy->Add(members[i].name, members[i].type, _object->Values()[i]);
        } else if (_replacement) {
            copy->Add(members[i].name, _replacement->first, _replacement->second);
        }
    }
    return copy;
}

// The member typed after the object that replaces it.
inline engine::nrbf::ClassPtr WithObject(const engine::nrbf::ClassPtr& _object, std::string_view _member,
                                         const engine::nrbf::ClassPtr& _replacement) {
    // An object with a library is typed by name and library, one without by its name alone as a
    // system class. _replacement must not be null, since its name is read here.
    const engine::nrbf::TypeInfo type = _replacement->Library()
                                            ? engine::nrbf::TypeInfo::OfClass(_replacement->Name(), *_replacement->Library())
                                            : engine::nrbf::TypeInfo::OfSystemClass(_replacement->Name());
    return WithMember(_object, _member, std::pair{type, engine::nrbf::Value(_replacement)});
}

// The stored type follows from T, so the argument's C++ type matters: std::int64_t{5} stores an
// Int64 even where the member held an Int32. That is how a member gets the right name with the
// wrong type.
template <engine::nrbf::PrimitiveAlternative T>
engine::nrbf::ClassPtr WithPrimitive(const engine::nrbf::ClassPtr& _object, std::string_view _member, T _value) {
    return WithMember(_object, _member,
                      std::pair{engine::nrbf::TypeInfo::OfPrimitive(engine::nrbf::PrimitiveTypeFor<T>()), engine::nrbf::Value(_value)});
}

}  // namespace save_testing
