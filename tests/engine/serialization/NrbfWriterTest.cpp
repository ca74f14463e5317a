#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

using namespace engine::nrbf;
using Bytes = std::vector<std::uint8_t>;

namespace {

const Bytes Header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

Bytes Join(std::initializer_list<Bytes> _parts) {
    Bytes joined;
    for (const Bytes& part : _parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

Bytes Written(const Value& _root) {
    auto bytes = Write(_root);
    EXPECT_TRUE(bytes) << bytes.Error().message;
    return bytes ? *bytes : Bytes{};
}

}  // namespace

TEST(NrbfWriter, ClassWithOneInt32MemberIsTheByteStreamTheFormatDescribes) {
    auto point = std::make_shared<ClassObject>("Point", "Lib");
    point->Add("x", std::int32_t{5});
    const Bytes expected = Join({Header,
                                 {0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L', 'i', 'b'},  // BinaryLibrary 2 "Lib"
                                 {0x05, 0x01, 0x00, 0x00, 0x00, 0x05, 'P', 'o', 'i', 'n', 't',  // ClassWithMembersAndTypes 1
                                  0x01, 0x00, 0x00, 0x00, 0x01, 'x',                            // one member "x"
                                  0x00, 0x08,                                                   // Primitive Int32
                                  0x02, 0x00, 0x00, 0x00,                                       // library 2
                                  0x05, 0x00, 0x00, 0x00},                                      // x = 5
                                 {0x0B}});
    EXPECT_EQ(Written(point), expected);
}

TEST(NrbfWriter, NestedObjectsAreReferencedAndLaterInstancesReuseTheClassRecord) {
    auto pair = std::make_shared<ClassObject>("Pair", "Lib");
    pair->AddObject("a", std::make_shared<ClassObject>(ClassObject("Point", "Lib").Add("x", std::int32_t{1})));
    pair->AddObject("b", std::make_shared<ClassObject>(ClassObject("Point", "Lib").Add("x", std::int32_t{2})));
    const Bytes expected = Join({Header,
                                 {0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L', 'i', 'b'},
                                 {0x05, 0x01, 0x00, 0x00, 0x00, 0x04, 'P', 'a', 'i', 'r', 0x02, 0x00, 0x00, 0x00,
                                  0x01, 'a', 0x01, 'b', 0x04, 0x04,                              // two Class members
                                  0x05, 'P', 'o', 'i', 'n', 't', 0x02, 0x00, 0x00, 0x00,          // ClassTypeInfo Point, lib 2
                                  0x05, 'P', 'o', 'i', 'n', 't', 0x02, 0x00, 0x00, 0x00,
                                  0x02, 0x00, 0x00, 0x00,                                        // library 2
                                  0x09, 0x03, 0x00, 0x00, 0x00, 0x09, 0x04, 0x00, 0x00, 0x00},  // MemberReference 3, 4
                                 {0x05, 0x03, 0x00, 0x00, 0x00, 0x05, 'P', 'o', 'i', 'n', 't', 0x01, 0x00, 0x00, 0x00,
                                  0x01, 'x', 0x00, 0x08, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
                                 {0x01, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,  // ClassWithId 4 -> metadata 3
                                  0x02, 0x00, 0x00, 0x00},
                                 {0x0B}});
    EXPECT_EQ(Written(pair), expected);
}

// .NET nests value types where they are held, with a negative id nothing refers to; a reader that
// copies a value type when it reads its record would otherwise copy it before it is filled in.
TEST(NrbfWriter, ValueTypesAreNestedInPlaceAsDotNetWritesThem) {
    auto holder = std::make_shared<ClassObject>("H", "L");
    holder->AddObject("a", MakeEnum("E", "L", 1)).AddObject("b", MakeEnum("E", "L", 2));
    const Bytes expected = Join({Header,
                                 {0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 'L'},                    // BinaryLibrary 2 "L"
                                 {0x05, 0x01, 0x00, 0x00, 0x00, 0x01, 'H', 0x02, 0x00, 0x00, 0x00,
                                  0x01, 'a', 0x01, 'b', 0x04, 0x04,                            // two Class members
                                  0x01, 'E', 0x02, 0x00, 0x00, 0x00, 0x01, 'E', 0x02, 0x00, 0x00, 0x00,
                                  0x02, 0x00, 0x00, 0x00},                                     // library 2
                                 {0x05, 0xFD, 0xFF, 0xFF, 0xFF, 0x01, 'E', 0x01, 0x00, 0x00, 0x00,  // a: E, id -3, in place
                                  0x07, 'v', 'a', 'l', 'u', 'e', '_', '_', 0x00, 0x08, 0x02, 0x00, 0x00, 0x00,
                                  0x01, 0x00, 0x00, 0x00},
                                 {0x01, 0xFC, 0xFF, 0xFF, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF,       // b: ClassWithId -4 -> -3
                                  0x02, 0x00, 0x00, 0x00},
                                 {0x0B}});
    EXPECT_EQ(Written(holder), expected);
}

TEST(NrbfWriter, ValueTypesInArraysAndPairsAreNestedInPlace) {
    const ClassPtr dictionary = MakeDictionary(ItemType::OfEnum("E", "L"), ItemType::OfPrimitive(PrimitiveType::Int32),
                                               {{Value(MakeEnum("E", "L", 3)), std::int32_t{9}}});
    auto list = MakeList(ItemType::OfEnum("E", "L"), {Value(MakeEnum("E", "L", 5))});
    auto holder = std::make_shared<ClassObject>("H", "L");
    holder->AddObject("map", dictionary).AddObject("list", list);

    // The reader marks a class as a value type only when a record of it stands nested in place.
    const ClassPtr back = Read(Written(holder)).Value().AsClass();
    const ClassPtr pair = back->GetObject("map").Value()->GetArray("KeyValuePairs").Value()->items[0].AsClass();
    EXPECT_TRUE(pair->Layout().valueType);
    EXPECT_TRUE(pair->GetObject("key").Value()->Layout().valueType);
    EXPECT_TRUE(ReadList(back->GetObject("list").Value()).Value()[0].AsClass()->Layout().valueType);
    EXPECT_EQ(ReadEnum(pair->GetObject("key").Value()).Value(), 3);
}

// In an Object slot .NET boxes a value type: an object of its own, referenced like any other.
TEST(NrbfWriter, ValueTypeInAnObjectSlotIsBoxedAsAReferencedRecord) {
    auto holder = std::make_shared<ClassObject>("H", "L");
    holder->Add("o", TypeInfo::OfObject(), Value(MakeEnum("E", "L", 4)));
    const Bytes expected = Join({Header,
                                 {0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 'L'},
                                 {0x05, 0x01, 0x00, 0x00, 0x00, 0x01, 'H', 0x01, 0x00, 0x00, 0x00, 0x01, 'o', 0x02,
                                  0x02, 0x00, 0x00, 0x00},
                                 {0x09, 0x03, 0x00, 0x00, 0x00},                               // MemberReference 3
                                 {0x05, 0x03, 0x00, 0x00, 0x00, 0x01, 'E', 0x01, 0x00, 0x00, 0x00,
                                  0x07, 'v', 'a', 'l', 'u', 'e', '_', '_', 0x00, 0x08, 0x02, 0x00, 0x00, 0x00,
                                  0x04, 0x00, 0x00, 0x00},
                                 {0x0B}});
    EXPECT_EQ(Written(holder), expected);
}

TEST(NrbfWriter, StringsAreInlineOnceThenReferencedAndObjectMembersBoxPrimitives) {
    const Value greeting("hi");
    auto holder = std::make_shared<ClassObject>("S");
    holder->Add("s1", TypeInfo::OfString(), greeting).Add("s2", TypeInfo::OfString(), greeting);
    holder->Add("s3", TypeInfo::OfString(), Value()).Add("o", TypeInfo::OfObject(), std::int32_t{7});
    const Bytes expected = Join({Header,
                                 {0x04, 0x01, 0x00, 0x00, 0x00, 0x01, 'S', 0x04, 0x00, 0x00, 0x00,  // SystemClassWithMembersAndTypes
                                  0x02, 's', '1', 0x02, 's', '2', 0x02, 's', '3', 0x01, 'o',
                                  0x01, 0x01, 0x01, 0x02},                               // String x3, Object; no library
                                 {0x06, 0x02, 0x00, 0x00, 0x00, 0x02, 'h', 'i'},         // BinaryObjectString 2
                                 {0x09, 0x02, 0x00, 0x00, 0x00},                         // the same string again
                                 {0x0A},                                                 // ObjectNull
                                 {0x08, 0x08, 0x07, 0x00, 0x00, 0x00},                   // MemberPrimitiveTyped Int32 7
                                 {0x0B}});
    EXPECT_EQ(Written(holder), expected);
}

TEST(NrbfWriter, RunsOfNullsInArraysAreFolded) {
    std::vector<Value> items = {Value(), std::int32_t{1}, Value(), Value(), Value(), "z"};
    items.resize(items.size() + 300);
    const Bytes expected = Join({Header,
                                 {0x10, 0x01, 0x00, 0x00, 0x00, 0x32, 0x01, 0x00, 0x00},  // ArraySingleObject, 306 items
                                 {0x0A},                                                   // one null
                                 {0x08, 0x08, 0x01, 0x00, 0x00, 0x00},
                                 {0x0D, 0x03},                                             // ObjectNullMultiple256(3)
                                 {0x06, 0x02, 0x00, 0x00, 0x00, 0x01, 'z'},
                                 {0x0E, 0x2C, 0x01, 0x00, 0x00},                           // ObjectNullMultiple(300)
                                 {0x0B}});
    EXPECT_EQ(Written(ArrayObject::OfObjects(std::move(items))), expected);
}

TEST(NrbfWriter, PrimitivesHaveTheirWireEncodings) {
    const struct {
        Value value;
        std::uint8_t type;
        Bytes encoded;
    } cases[] = {
        {true, 1, {0x01}},
        {std::uint8_t{0xAB}, 2, {0xAB}},
        {Char{u'A'}, 3, {0x41}},
        {Char{0x00E9}, 3, {0xC3, 0xA9}},
        {Char{0x20AC}, 3, {0xE2, 0x82, 0xAC}},
        {Decimal{"-12.50"}, 5, {0x06, '-', '1', '2', '.', '5', '0'}},
        {1.0, 6, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {std::int16_t{-2}, 7, {0xFE, 0xFF}},
        {std::int32_t{0x12345678}, 8, {0x78, 0x56, 0x34, 0x12}},
        {std::int64_t{-1}, 9, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {std::int8_t{-128}, 10, {0x80}},
        {1.0f, 11, {0x00, 0x00, 0x80, 0x3F}},
        {TimeSpan{10'000'000}, 12, {0x80, 0x96, 0x98, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {DateTime{DateTime::UnixEpochTicks, DateTimeKind::Utc}, 13, {0x00, 0x80, 0xB5, 0xF7, 0xF5, 0x7F, 0x9F, 0x48}},
        {DateTime{1, DateTimeKind::Local}, 13, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
        {std::uint16_t{0xBEEF}, 14, {0xEF, 0xBE}},
        {std::uint32_t{0xDEADBEEF}, 15, {0xEF, 0xBE, 0xAD, 0xDE}},
        {std::uint64_t{0x0102030405060708}, 16, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
    };
    for (const auto& [value, type, encoded] : cases) {
        SCOPED_TRACE(value.Describe() + " " + std::to_string(type));
        const Bytes expected = Join({Header, {0x0F, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, type}, encoded, {0x0B}});
        EXPECT_EQ(Written(ArrayObject::OfPrimitives(static_cast<PrimitiveType>(type), {value})), expected);
    }
}

TEST(NrbfWriter, StringLengthsUseSevenBitGroups) {
    const struct {
        std::size_t length;
        Bytes prefix;
    } cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        const std::string text(length, 'a');
        const Bytes expected = Join({Header, {0x06, 0x01, 0x00, 0x00, 0x00}, prefix, Bytes(text.begin(), text.end()), {0x0B}});
        EXPECT_EQ(Written(Value(text)), expected);
    }
}

TEST(NrbfWriter, RefusesGraphsItCannotStoreAndNamesTheCulprit) {
    auto holdsText = [](TypeInfo _type, Value _value) {
        auto object = std::make_shared<ClassObject>("Holder", "Lib");
        object->Add("field", std::move(_type), std::move(_value));
        return Value(object);
    };
    auto jagged = std::make_shared<ArrayObject>(*ArrayObject::OfBinary(TypeInfo::OfObject(), {Value(), Value()}));
    jagged->lengths = {3};
    auto badBounds = std::make_shared<ArrayObject>(*ArrayObject::OfBinary(TypeInfo::OfObject(), {Value()}));
    badBounds->binaryType = BinaryArrayType::SingleOffset;
    auto singleWithShape = std::make_shared<ArrayObject>(*ArrayObject::OfObjects({Value()}));
    singleWithShape->lengths = {1};
    // Seventy value types each nested in the next (a graph that holds one inside itself nests for ever).
    const auto chainLayout =
        std::make_shared<ClassLayout>(ClassLayout{"Link", "Lib", {MemberInfo{"next", TypeInfo::OfClass("Link", "Lib")}}, true});
    Value chain;
    for (int i = 0; i < 70; ++i) chain = Value(std::make_shared<ClassObject>(chainLayout, std::vector<Value>{chain}));

    const struct {
        const char* name;
        Value root;
        std::string_view complaint;
    } cases[] = {
        {"primitive root", std::int32_t{1}, "root must be"},
        {"null root", Value(), "root must be"},
        {"string in an Int32 member", holdsText(TypeInfo::OfPrimitive(PrimitiveType::Int32), "x"), "member 'field' of Holder"},
        {"null in an Int32 member", holdsText(TypeInfo::OfPrimitive(PrimitiveType::Int32), Value()), "does not fit its type Int32"},
        {"UInt32 in an Int32 member", holdsText(TypeInfo::OfPrimitive(PrimitiveType::Int32), std::uint32_t{1}), "holds UInt32"},
        {"class in a String member", holdsText(TypeInfo::OfString(), MakeEnum("E", "Lib", 1)), "does not fit its type String"},
        {"Byte array in an Int32[] member",
         holdsText(TypeInfo::OfPrimitiveArray(PrimitiveType::Int32), ArrayObject::OfPrimitives(PrimitiveType::Byte, {})),
         "does not fit"},
        {"member typed String primitive", holdsText(TypeInfo::OfPrimitive(PrimitiveType::String), Value()), "cannot hold a value"},
        {"null in a primitive array", ArrayObject::OfPrimitives(PrimitiveType::Int32, {Value()}), "item 0 of array Int32[]"},
        {"class in a string array", ArrayObject::OfStrings({MakeEnum("E", "Lib", 1)}), "item 0"},
        {"lengths that do not match the items", jagged, "lengths give 3 items but it holds 2"},
        {"offset shape without lower bounds", badBounds, "lower bounds"},
        {"single form with lengths", singleWithShape, "only the Binary form"},
        {"surrogate char", ArrayObject::OfPrimitives(PrimitiveType::Char, {Char{0xD800}}), "surrogate"},
        {"malformed decimal", ArrayObject::OfPrimitives(PrimitiveType::Decimal, {Decimal{"1."}}), "not a decimal"},
        {"date-time past 9999", ArrayObject::OfPrimitives(PrimitiveType::DateTime, {DateTime{DateTime::MaxTicks + 1}}),
         "outside 0001-01-01"},
        {"negative date-time", ArrayObject::OfPrimitives(PrimitiveType::DateTime, {DateTime{-1}}), "outside 0001-01-01"},
        {"value types nested too deep", holdsText(TypeInfo::OfClass("Link", "Lib"), chain), "nests value types more than 64 deep"},
    };
    for (const auto& [name, root, complaint] : cases) {
        SCOPED_TRACE(name);
        const auto bytes = Write(root);
        ASSERT_FALSE(bytes);
        EXPECT_NE(bytes.Error().message.find(complaint), std::string::npos) << bytes.Error().message;
    }
}
