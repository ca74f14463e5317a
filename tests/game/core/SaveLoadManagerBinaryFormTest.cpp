#include "game/core/SaveLoadManagerBinaryForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/core/SaveLoadManagerJson.h"
#include "tests/game/core/SaveLoadTestSupport.h"

namespace {

using namespace engine::nrbf;
using game::SaveLoadManager;
using game::Utilities;
using namespace save_testing;

std::vector<std::uint8_t> BytesOf(const ClassPtr& _graph) { return Write(Value(_graph)).Value(); }

TEST(SaveLoadManagerBinaryForm, FullyPopulatedRecordIsBitIdenticalAfterReadAndWrite) {
    engine::Random::Seed(3);
    const std::vector<std::uint8_t> written = BytesOf(FullRecordGraph());

    const engine::Expected<SaveLoadManager> record = Utilities::ByteArrayToObject<SaveLoadManager>(written);
    ASSERT_TRUE(record) << record.Error().message;
    // Any member read into the wrong place, or not read at all, writes back differently.
    const auto rewritten = Utilities::ObjectToByteArray(*record);
    ASSERT_TRUE(rewritten) << rewritten.Error().message;
    EXPECT_EQ(*rewritten, written);

    const engine::Expected<SaveLoadManager> again = Utilities::ByteArrayToObject<SaveLoadManager>(*rewritten);
    ASSERT_TRUE(again) << again.Error().message;
    EXPECT_EQ(Utilities::ObjectToByteArray(*again).Value(), written);
}

// Every class of the graph below _value, with whether its records stood nested in place.
void CollectClasses(const Value& _value, std::vector<std::pair<std::string, bool>>& _found) {
    if (const ClassPtr object = _value.AsClass()) {
        _found.emplace_back(object->Name(), object->Layout().valueType);
        for (const Value& member : object->Values()) CollectClasses(member, _found);
    } else if (const ArrayPtr array = _value.AsArray()) {
        for (const Value& item : array->items) CollectClasses(item, _found);
    }
}

// .NET nests value types in place; the platform's own readers lose a dictionary's keys otherwise.
TEST(SaveLoadManagerBinaryForm, TheGameWritesItsEnumValuesAndPairsNestedInPlace) {
    const engine::Expected<SaveLoadManager> record = Utilities::ByteArrayToObject<SaveLoadManager>(BytesOf(FullRecordGraph()));
    ASSERT_TRUE(record) << record.Error().message;
    const engine::Expected<Value> written = Read(Utilities::ObjectToByteArray(*record).Value());
    ASSERT_TRUE(written) << written.Error().message;
    std::vector<std::pair<std::string, bool>> classes;
    CollectClasses(*written, classes);
    std::size_t valueTypes = 0;
    for (const auto& [name, nested] : classes) {
        const bool valueType = name == "Alien" || name == "ChipType" || name == "ModType" || name.starts_with("System.Collections.Generic.KeyValuePair`2");
        EXPECT_EQ(nested, valueType) << name;
        valueTypes += valueType ? 1 : 0;
    }
    // Three heroines, four chip kinds and four mods, each mod and chip in a pair.
    EXPECT_EQ(valueTypes, 3u + 2 * 4 + 2 * 4);
}

TEST(SaveLoadManagerBinaryForm, NullObjectsReadAsNoneAndWriteBackAsNull) {
    const TypeInfo player = TypeInfo::OfClass("PlayerManager", Library());
    const TypeInfo spawner = TypeInfo::OfClass("GiftSpawner", Library());
    const ClassPtr graph = WithMember(WithMember(FullRecordGraph(), "playerData", std::pair{player, Value()}), "spawnerData",
                                      std::pair{spawner, Value()});

    const engine::Expected<SaveLoadManager> record = game::BinaryForm<SaveLoadManager>::FromGraph(*graph);
    ASSERT_TRUE(record) << record.Error().message;
    EXPECT_FALSE(record->playerData.has_value());
    EXPECT_FALSE(record->spawnerData.has_value());
    EXPECT_EQ(Utilities::ObjectToByteArray(*record).Value(), BytesOf(graph));
}

TEST(SaveLoadManagerBinaryForm, NewGameRecordHasTheNewGameValues) {
    const SaveLoadManager fresh;
    const ClassPtr graph = game::BinaryForm<SaveLoadManager>::ToGraph(fresh);
    EXPECT_TRUE(graph->Find("playerData")->IsNull());
    EXPECT_EQ(graph->GetObject("spawnerData").Value()->GetInt32("RoundsSinceLastEarnOppurtunty").Value(), 3);
    EXPECT_TRUE(graph->GetBoolean("inTutorial").Value());
    EXPECT_EQ(graph->GetInt32("roomsTIllFirstHeartShard").Value(), 2);
    EXPECT_EQ(graph->GetInt32("roundsSinceReviveOpportunity").Value(), 3);
    EXPECT_EQ(graph->GetInt32("roomsTillSeenSponsorshipBot").Value(), 20);
    EXPECT_TRUE(graph->GetBoolean("allowNotifications").Value());
    EXPECT_EQ(graph->GetDateTime("appPauseTime").Value(), DateTime{});
}

// One damage of the full record, and the member path its refusal must name.
struct DamageCase {
    const char* name;
    std::function<ClassPtr()> graph;
    const char* path;
};

ClassPtr WithPlayer(const std::function<ClassPtr(const ClassPtr&)>& _edit) {
    return WithObject(FullRecordGraph(), "playerData", _edit(PlayerGraph()));
}

TEST(SaveLoadManagerBinaryForm, FromGraphRefusesDamagedMembersNamingThem) {
    const DamageCase cases[] = {
        {"root member missing", [] { return WithMember(FullRecordGraph(), "inTutorial", std::nullopt); },
         "SaveLoadManager.inTutorial"},
        {"root member of another type", [] { return WithPrimitive(FullRecordGraph(), "inTutorial", std::int32_t{1}); },
         "SaveLoadManager.inTutorial"},
        {"date-time as a number", [] { return WithPrimitive(FullRecordGraph(), "appPauseTime", std::int64_t{5}); },
         "SaveLoadManager.appPauseTime"},
        {"progress of another class", [] { return WithObject(FullRecordGraph(), "playerData", SpawnerGraph()); },
         "SaveLoadManager.playerData"},
        {"unsigned gold stored signed",
         [] { return WithPlayer([](const ClassPtr& _p) { return WithPrimitive(_p, "goldCount", std::int32_t{812}); }); },
         "playerData.goldCount"},
        {"nested stats member missing",
         [] {
             return WithPlayer([](const ClassPtr& _p) {
                 return WithObject(_p, "zipstreakAcquiredStats", WithMember(AcquiredStatsGraph(2), "shield", std::nullopt));
             });
         },
         "playerData.zipstreakAcquiredStats.shield"},
        {"objectives null",
         [] {
             return WithPlayer([](const ClassPtr& _p) {
                 return WithMember(_p, "objectives", std::pair{TypeInfo::OfClass("ObjectiveManager", Library()), Value()});
             });
         },
         "playerData.objectives"},
        {"heroine list of numbers",
         [] {
             return WithPlayer([](const ClassPtr& _p) {
                 return WithObject(_p, "unlockedGirls",
                                   MakeList(ItemType::OfPrimitive(PrimitiveType::Int32), {Value(std::int32_t{1})}));
             });
         },
         "playerData.unlockedGirls"},
        {"heroine list holding a mod",
         [] {
             return WithPlayer([](const ClassPtr& _p) {
                 return WithObject(_p, "unlockedGirls",
                                   MakeList(ItemType::OfEnum("Alien", Library()), {Enum("Alien", 1), Enum("ModType", 2)}));
             });
         },
         "playerData.unlockedGirls"},
        {"chip counted twice",
         [] {
             return WithPlayer([](const ClassPtr& _p) { return WithObject(_p, "chipInventory", EnumMap("ChipType", {{2, 3}, {2, 4}})); });
         },
         "playerData.chipInventory"},
        {"mod map keyed by chips",
         [] { return WithPlayer([](const ClassPtr& _p) { return WithObject(_p, "modUpgrade", EnumMap("ChipType", {{1, 1}})); }); },
         "playerData.modUpgrade"},
        {"mod bits too short",
         [] { return WithPlayer([](const ClassPtr& _p) { return WithObject(_p, "unlockedMods", Bits(9, {0})); }); },
         "playerData.unlockedMods"},
        {"aura bits too long",
         [] {
             return WithPlayer([](const ClassPtr& _p) {
                 return WithObject(_p, "voltcragAcquiredStats", WithObject(AcquiredStatsGraph(0), "unlockedAuras", Bits(11, {})));
             });
         },
         "playerData.voltcragAcquiredStats.unlockedAuras"},
        {"gift time as text",
         [] {
             return WithObject(FullRecordGraph(), "spawnerData",
                               WithMember(SpawnerGraph(), "TimeSinceLastFreeGift", std::pair{TypeInfo::OfString(), Value("now")}));
         },
         "spawnerData.TimeSinceLastFreeGift"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Expected<SaveLoadManager> record = game::BinaryForm<SaveLoadManager>::FromGraph(*c.graph());
        ASSERT_FALSE(record);
        EXPECT_NE(record.Error().message.find(c.path), std::string::npos) << record.Error().message;
    }
}

// What another conforming writer may store differently without anything being wrong with the save.
TEST(SaveLoadManagerBinaryForm, NullCollectionsReadAsEmptyAndAnyVersionOfTheGameLibraryIsTaken) {
    const auto nullMember = [](const ClassPtr& _object, const char* _member) {
        const TypeInfo type = _object->Layout().members[0].type;  // any class type: only the value matters
        return WithMember(_object, _member, std::pair{type, Value()});
    };
    const std::string otherBuild = "Skerry, Version=2.3.4.5, Culture=neutral, PublicKeyToken=null";
    const auto otherBuildList = MakeList(ItemType::OfEnum("Alien", otherBuild), {Value(MakeEnum("Alien", otherBuild, 3))});
    const auto otherBuildMap = MakeDictionary(ItemType::OfEnum("ChipType", otherBuild), ItemType::OfPrimitive(PrimitiveType::Int32),
                                              {{Value(MakeEnum("ChipType", otherBuild, 2)), std::int32_t{6}}});
    ClassPtr player = PlayerGraph();
    for (const char* member : {"unlockedGirls", "chipInventory", "modUpgrade", "unlockedMods"}) player = nullMember(player, member);
    player = WithObject(player, "cinderjackAcquiredStats", nullMember(AcquiredStatsGraph(1), "unlockedAuras"));
    const ClassPtr nulls = WithObject(FullRecordGraph(), "playerData", player);
    const ClassPtr versions = WithPlayer([&](const ClassPtr& _p) {
        return WithObject(WithObject(_p, "unlockedGirls", otherBuildList), "chipInventory", otherBuildMap);
    });

    const engine::Expected<SaveLoadManager> withNulls = game::BinaryForm<SaveLoadManager>::FromGraph(*nulls);
    ASSERT_TRUE(withNulls) << withNulls.Error().message;
    const auto json = game::SaveLoadManagerJson::ToJson(*withNulls).at("playerData");
    EXPECT_EQ(json.at("goldCount"), 812) << "the rest of the record is read as usual";
    EXPECT_TRUE(json.at("unlockedGirls").empty());
    EXPECT_TRUE(json.at("chipInventory").empty());
    EXPECT_TRUE(json.at("modUpgrade").empty());
    EXPECT_EQ(json.at("unlockedMods"), nlohmann::ordered_json(std::vector<bool>(10, false)));
    EXPECT_EQ(json.at("cinderjackAcquiredStats").at("unlockedAuras"), nlohmann::ordered_json(std::vector<bool>(10, false)));

    const engine::Expected<SaveLoadManager> otherVersion = game::BinaryForm<SaveLoadManager>::FromGraph(*versions);
    ASSERT_TRUE(otherVersion) << otherVersion.Error().message;
    const auto otherJson = game::SaveLoadManagerJson::ToJson(*otherVersion).at("playerData");
    EXPECT_EQ(otherJson.at("unlockedGirls"), nlohmann::ordered_json::array({"Voltcrag"}));
    EXPECT_EQ(otherJson.at("chipInventory"), nlohmann::ordered_json({{"Defense", 6}}));
}

TEST(SaveLoadManagerBinaryForm, ByteArrayToObjectRefusesAnotherRootClass) {
    const engine::Expected<SaveLoadManager> record = Utilities::ByteArrayToObject<SaveLoadManager>(BytesOf(PlayerGraph()));
    ASSERT_FALSE(record);
    EXPECT_NE(record.Error().message.find("PlayerManager"), std::string::npos) << record.Error().message;
}

}  // namespace
