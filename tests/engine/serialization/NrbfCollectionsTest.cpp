#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

using namespace engine::nrbf;

namespace {

const std::string Game(nrbf_test::GameLibrary);
const std::string Mscorlib(SystemLibraryName);

// The object as it comes back from a stream.
ClassPtr ThroughStream(const ClassPtr& _object) {
    const auto bytes = Write(_object);
    EXPECT_TRUE(bytes) << bytes.Error().message;
    if (!bytes) return nullptr;
    const auto back = Read(*bytes);
    EXPECT_TRUE(back) << back.Error().message;
    return back ? back->AsClass() : nullptr;
}

std::vector<std::string> MemberNames(const ClassObject& _object) {
    std::vector<std::string> names;
    for (const MemberInfo& member : _object.Layout().members) names.push_back(member.name);
    return names;
}

}  // namespace

TEST(NrbfCollections, ListOfEnumsHasDotNetsShapeAndReadsBack) {
    const ItemType alien = ItemType::OfEnum("Alien", Game);
    const ClassPtr list = ThroughStream(MakeList(alien, {Value(MakeEnum("Alien", Game, 1)), Value(MakeEnum("Alien", Game, 3))}));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Name(), "System.Collections.Generic.List`1[[Alien, " + Game + "]]");
    EXPECT_FALSE(list->Library());
    EXPECT_EQ(MemberNames(*list), (std::vector<std::string>{"_items", "_size", "_version"}));
    EXPECT_EQ(list->Layout().members[0].type, TypeInfo::OfClass("Alien[]", Game));
    EXPECT_EQ(list->GetArray("_items").Value()->form, ArrayForm::Binary);

    const auto items = ReadList(list);
    ASSERT_TRUE(items) << items.Error().message;
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(ReadEnum((*items)[0]).Value(), 1);
    EXPECT_EQ(ReadEnum((*items)[1]).Value(), 3);
    const ClassPtr first = (*items)[0].AsClass();
    EXPECT_EQ(first->Name(), "Alien");
    EXPECT_EQ(first->Library(), Game);
    EXPECT_EQ(MemberNames(*first), std::vector<std::string>{"value__"});
}

TEST(NrbfCollections, ListItemsUseTheArrayRecordOfTheirType) {
    const struct {
        ItemType item;
        std::vector<Value> values;
        TypeInfo itemsMember;
        ArrayForm form;
        std::string argument;
    } cases[] = {
        {ItemType::OfPrimitive(PrimitiveType::Int32), {std::int32_t{4}, std::int32_t{-4}}, TypeInfo::OfPrimitiveArray(PrimitiveType::Int32),
         ArrayForm::SinglePrimitive, "System.Int32, " + Mscorlib},
        {ItemType::OfString(), {"a", Value()}, TypeInfo::OfStringArray(), ArrayForm::SingleString, "System.String, " + Mscorlib},
        {ItemType::OfClass("Stats", Game), {Value(std::make_shared<ClassObject>("Stats", Game))}, TypeInfo::OfClass("Stats[]", Game),
         ArrayForm::Binary, "Stats, " + Game},
        {ItemType::OfPrimitive(PrimitiveType::Single), {}, TypeInfo::OfPrimitiveArray(PrimitiveType::Single), ArrayForm::SinglePrimitive,
         "System.Single, " + Mscorlib},
    };
    for (const auto& [item, values, itemsMember, form, argument] : cases) {
        SCOPED_TRACE(argument);
        const ClassPtr list = ThroughStream(MakeList(item, values));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Name(), "System.Collections.Generic.List`1[[" + argument + "]]");
        EXPECT_EQ(list->Layout().members[0].type, itemsMember);
        EXPECT_EQ(list->GetArray("_items").Value()->form, form);
        EXPECT_EQ(list->GetInt32("_size").Value(), static_cast<std::int32_t>(values.size()));
        EXPECT_EQ(ReadList(list).Value(), values);
    }
}

TEST(NrbfCollections, DictionaryHasDotNetsMembersComparerAndPairs) {
    const ItemType chip = ItemType::OfEnum("ChipType", Game);
    const ItemType count = ItemType::OfPrimitive(PrimitiveType::Int32);
    const std::vector<std::pair<Value, Value>> pairs = {{Value(MakeEnum("ChipType", Game, 1)), std::int32_t{5}},
                                                        {Value(MakeEnum("ChipType", Game, 4)), std::int32_t{2}}};
    const ClassPtr dictionary = ThroughStream(MakeDictionary(chip, count, pairs));
    ASSERT_TRUE(dictionary);
    const std::string arguments = "[[ChipType, " + Game + "],[System.Int32, " + Mscorlib + "]]";
    EXPECT_EQ(dictionary->Name(), "System.Collections.Generic.Dictionary`2" + arguments);
    EXPECT_EQ(MemberNames(*dictionary), (std::vector<std::string>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    EXPECT_EQ(dictionary->GetInt32("Version").Value(), 2);
    EXPECT_GE(dictionary->GetInt32("HashSize").Value(), 2);

    const std::string comparer = "System.Collections.Generic.EnumEqualityComparer`1[[ChipType, " + Game + "]]";
    EXPECT_EQ(dictionary->Layout().members[1].type, TypeInfo::OfSystemClass(comparer));
    EXPECT_EQ(dictionary->GetObject("Comparer").Value()->Name(), comparer);

    const std::string pairClass = "System.Collections.Generic.KeyValuePair`2" + arguments;
    EXPECT_EQ(dictionary->Layout().members[3].type, TypeInfo::OfSystemClass(pairClass + "[]"));
    const ArrayPtr stored = dictionary->GetArray("KeyValuePairs").Value();
    EXPECT_EQ(stored->itemType, TypeInfo::OfSystemClass(pairClass));
    EXPECT_EQ(MemberNames(*stored->items[0].AsClass()), (std::vector<std::string>{"key", "value"}));

    EXPECT_EQ(ReadDictionary(dictionary).Value(), pairs);
}

TEST(NrbfCollections, NonEnumKeysUseTheGenericComparer) {
    const ClassPtr dictionary = ThroughStream(MakeDictionary(
        ItemType::OfPrimitive(PrimitiveType::Int32), ItemType::OfString(), {{std::int32_t{1}, "one"}}));
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->GetObject("Comparer").Value()->Name(),
              "System.Collections.Generic.GenericEqualityComparer`1[[System.Int32, " + Mscorlib + "]]");
    EXPECT_EQ(ReadDictionary(dictionary).Value(), (std::vector<std::pair<Value, Value>>{{std::int32_t{1}, "one"}}));
}

TEST(NrbfCollections, EmptyDictionaryHasNoPairsMemberLikeDotNet) {
    const ClassPtr dictionary = ThroughStream(
        MakeDictionary(ItemType::OfEnum("ModType", Game), ItemType::OfPrimitive(PrimitiveType::Int32), {}));
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(MemberNames(*dictionary), (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
    EXPECT_EQ(dictionary->GetInt32("HashSize").Value(), 0);
    const auto pairs = ReadDictionary(dictionary);
    ASSERT_TRUE(pairs) << pairs.Error().message;
    EXPECT_TRUE(pairs->empty());
}

TEST(NrbfCollections, BitArrayPacksBitsIntoInt32Words) {
    const struct {
        std::vector<bool> bits;
        std::vector<std::int32_t> words;
    } cases[] = {
        {{}, {}},
        {{true, false, true, false, false, false, false, false, false, true}, {0x205}},
        {std::vector<bool>(32, true), {-1}},
        {{true, false, false, false, false, false, false, false, false, false, false, false, false, false, false, false,
          false, false, false, false, false, false, false, false, false, false, false, false, false, false, false, true, true},
         {std::numeric_limits<std::int32_t>::min() + 1, 1}},
    };
    for (const auto& [bits, words] : cases) {
        SCOPED_TRACE(bits.size());
        const ClassPtr bitArray = ThroughStream(MakeBitArray(bits));
        ASSERT_TRUE(bitArray);
        EXPECT_EQ(bitArray->Name(), "System.Collections.BitArray");
        EXPECT_EQ(MemberNames(*bitArray), (std::vector<std::string>{"m_array", "m_length", "_version"}));
        const ArrayPtr stored = bitArray->GetArray("m_array").Value();
        EXPECT_EQ(stored->form, ArrayForm::SinglePrimitive);
        EXPECT_EQ(stored->items, std::vector<Value>(words.begin(), words.end()));
        EXPECT_EQ(bitArray->GetInt32("m_length").Value(), static_cast<std::int32_t>(bits.size()));
        EXPECT_EQ(ReadBitArray(bitArray).Value(), bits);
    }
}

TEST(NrbfCollections, DecodersRefuseWhatIsNotTheirCollection) {
    auto object = [](const char* _name, std::vector<std::pair<const char*, Value>> _members) {
        auto made = std::make_shared<ClassObject>(_name);
        for (auto& [name, value] : _members) {
            const Primitive* primitive = value.AsPrimitive();
            const TypeInfo type = primitive ? TypeInfo::OfPrimitive(PrimitiveTypeOf(*primitive)) : TypeInfo::OfObject();
            made->Add(name, type, value);
        }
        return Value(made);
    };
    const std::string listName = ListClassName(ItemType::OfPrimitive(PrimitiveType::Int32));
    const Value twoInts = ArrayObject::OfPrimitives<std::int32_t>(std::vector<std::int32_t>{1, 2});
    const Value oneWord = ArrayObject::OfPrimitives<std::int32_t>(std::vector<std::int32_t>{7});
    const std::string bitArrayName(BitArrayClassName);
    const std::string dictionaryName = DictionaryClassName(ItemType::OfString(), ItemType::OfString());

    const struct {
        const char* name;
        std::function<bool()> refused;
    } cases[] = {
        {"enum from an int", [] { return !ReadEnum(std::int32_t{1}); }},
        {"enum without value__", [&] { return !ReadEnum(object("E", {{"other", std::int32_t{1}}})); }},
        {"enum with an Int64 value__", [&] { return !ReadEnum(object("E", {{"value__", std::int64_t{1}}})); }},
        {"list from a BitArray", [] { return !ReadList(MakeBitArray({true})); }},
        {"list from null", [] { return !ReadList(Value()); }},
        {"list larger than its array",
         [&] { return !ReadList(object(listName.c_str(), {{"_items", twoInts}, {"_size", std::int32_t{3}}})); }},
        {"list of negative size",
         [&] { return !ReadList(object(listName.c_str(), {{"_items", twoInts}, {"_size", std::int32_t{-1}}})); }},
        {"list without _size", [&] { return !ReadList(object(listName.c_str(), {{"_items", twoInts}})); }},
        {"bit array longer than its words",
         [&] { return !ReadBitArray(object(bitArrayName.c_str(), {{"m_array", oneWord}, {"m_length", std::int32_t{33}}})); }},
        {"bit array of bytes",
         [&] {
             return !ReadBitArray(object(bitArrayName.c_str(), {{"m_array", ArrayObject::OfPrimitives(PrimitiveType::Byte, {std::uint8_t{1}})},
                                                                {"m_length", std::int32_t{1}}}));
         }},
        {"bit array under another name", [&] { return !ReadBitArray(object("System.Collections.BitArray2", {})); }},
        {"dictionary from a list", [&] { return !ReadDictionary(MakeList(ItemType::OfString(), {})); }},
        {"dictionary pair that is not a class",
         [&] { return !ReadDictionary(object(dictionaryName.c_str(), {{"KeyValuePairs", ArrayObject::OfObjects({"x"})}})); }},
        {"dictionary pair without a value",
         [&] {
             return !ReadDictionary(object(dictionaryName.c_str(),
                                           {{"KeyValuePairs", ArrayObject::OfObjects({object("KeyValuePair", {{"key", "k"}})})}}));
         }},
    };
    for (const auto& [name, refused] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(refused());
    }
}
