#include <gtest/gtest.h>

#include <string>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

using namespace engine::nrbf;

namespace {

ClassPtr Stats() {
    auto stats = std::make_shared<ClassObject>("Stats", "Lib");
    stats->Add("xp", std::int32_t{42}).Add("gold", std::uint32_t{7}).Add("when", DateTime{99, DateTimeKind::Utc});
    stats->Add("nothing", TypeInfo::OfSystemClass("Other"), Value()).Add("name", TypeInfo::OfString(), "Ana");
    stats->AddObject("child", MakeEnum("Alien", "Lib", 2));
    return stats;
}

}  // namespace

TEST(NrbfClassObject, TypedAccessorsGiveValuesOfTheirTypeOnly) {
    const ClassPtr stats = Stats();
    EXPECT_EQ(stats->GetInt32("xp").Value(), 42);
    EXPECT_EQ(stats->GetUInt32("gold").Value(), 7u);
    EXPECT_EQ(stats->GetDateTime("when").Value(), (DateTime{99, DateTimeKind::Utc}));
    EXPECT_EQ(*stats->GetString("name").Value(), "Ana");
    EXPECT_EQ(stats->GetObject("child").Value()->Name(), "Alien");
    EXPECT_EQ(stats->GetObject("nothing").Value(), nullptr);
    EXPECT_EQ(stats->GetArray("nothing").Value(), nullptr);

    const struct {
        const char* name;
        engine::DataError error;
        std::string_view complaint;
    } refusals[] = {
        {"UInt32 read as Int32", stats->GetInt32("gold").Error(), "member 'gold' of Stats holds UInt32, not Int32"},
        {"Int32 read as Int64", stats->GetInt64("xp").Error(), "holds Int32, not Int64"},
        {"missing member", stats->GetBoolean("level").Error(), "Stats has no member 'level'"},
        {"null read as a primitive", stats->GetInt32("nothing").Error(), "holds null, not Int32"},
        {"class read as a string", stats->GetString("child").Error(), "holds class Alien, not String"},
        {"string read as an object", stats->GetObject("name").Error(), "holds String, not a class object"},
        {"primitive read as an array", stats->GetArray("xp").Error(), "holds Int32, not an array"},
    };
    for (const auto& [name, error, complaint] : refusals) {
        SCOPED_TRACE(name);
        EXPECT_NE(error.message.find(complaint), std::string::npos) << error.message;
    }
}

TEST(NrbfClassObject, AddingToOneInstanceLeavesItsClassmatesAlone) {
    auto pair = std::make_shared<ClassObject>("Pair", "Lib");
    pair->AddObject("a", MakeEnum("Alien", "Lib", 1)).AddObject("b", MakeEnum("Alien", "Lib", 2));
    const ClassPtr back = Read(*Write(pair)).Value().AsClass();
    const ClassPtr a = back->GetObject("a").Value();
    const ClassPtr b = back->GetObject("b").Value();
    ASSERT_EQ(a->SharedLayout(), b->SharedLayout());

    ClassObject edited = *a;
    edited.Add("extra", true);
    EXPECT_EQ(edited.Layout().members.size(), 2u);
    EXPECT_EQ(a->Layout().members.size(), 1u);
    EXPECT_EQ(b->Layout().members.size(), 1u);
    EXPECT_EQ(b->GetInt32("value__").Value(), 2);
}
