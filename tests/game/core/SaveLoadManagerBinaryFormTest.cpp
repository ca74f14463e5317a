#include "game/core/SaveLoadManagerBinaryForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/serialization/NrbfWriter.h"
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
        {"heroine that does not exist",
         [] { return WithPlayer([](const ClassPtr& _p) { return WithObject(_p, "unlockedGirls", EnumList("Alien", {1, 9})); }); },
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
        {"mod slot past the last mod",
         [] { return WithPlayer([](const ClassPtr& _p) { return WithPrimitive(_p, "equippedMod1", std::int32_t{10}); }); },
         "playerData.equippedMod1"},
        {"mod slot below empty",
         [] { return WithPlayer([](const ClassPtr& _p) { return WithPrimitive(_p, "equippedMod2", std::int32_t{-2}); }); },
         "playerData.equippedMod2"},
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

TEST(SaveLoadManagerBinaryForm, ByteArrayToObjectRefusesAnotherRootClass) {
    const engine::Expected<SaveLoadManager> record = Utilities::ByteArrayToObject<SaveLoadManager>(BytesOf(PlayerGraph()));
    ASSERT_FALSE(record);
    EXPECT_NE(record.Error().message.find("PlayerManager"), std::string::npos) << record.Error().message;
}

}  // namespace
