#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

using namespace engine::nrbf;
using nrbf_test::StreamBytes;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Written(const Value& _root) {
    auto bytes = Write(_root);
    EXPECT_TRUE(bytes) << bytes.Error().message;
    return bytes ? *bytes : Bytes{};
}

Value ReadBack(const Bytes& _bytes) {
    auto value = Read(_bytes);
    EXPECT_TRUE(value) << value.Error().message;
    return value ? *value : Value();
}

// One object holding every primitive type, extremes included, in members typed both exactly
// and as Object (so each also travels as a typed record).
ClassPtr EveryPrimitive() {
    const Value values[] = {
        true,
        false,
        std::uint8_t{255},
        Char{0xFFFD},
        Decimal{"-79228162514264337593543950335"},
        std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<std::int16_t>::min(),
        std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int8_t>::min(),
        std::numeric_limits<float>::denorm_min(),
        TimeSpan{std::numeric_limits<std::int64_t>::min()},
        DateTime{DateTime::MaxTicks, DateTimeKind::Local},
        DateTime{0, DateTimeKind::LocalAmbiguous},
        std::uint16_t{65535},
        std::uint32_t{4294967295u},
        std::uint64_t{18446744073709551615ull},
    };
    auto object = std::make_shared<ClassObject>("AllPrimitives", nrbf_test::GameLibrary.data());
    int index = 0;
    for (const Value& value : values) {
        object->Add(fmt::format("p{}", index), TypeInfo::OfPrimitive(PrimitiveTypeOf(*value.AsPrimitive())), value);
        object->Add(fmt::format("o{}", index++), TypeInfo::OfObject(), value);
    }
    return object;
}

}  // namespace

TEST(NrbfReader, ReadsBackWhatTheWriterWrote) {
    const Value graphs[] = {nrbf_test::SampleSave(), nrbf_test::CompactSample(), EveryPrimitive(), Value("just a string"),
                            ArrayObject::OfObjects({})};
    for (const Value& graph : graphs) {
        SCOPED_TRACE(graph.Describe());
        EXPECT_EQ(ReadBack(Written(graph)), graph);
    }
}

TEST(NrbfReader, WriteReadWriteIsBitIdentical) {
    const Value graphs[] = {nrbf_test::SampleSave(), EveryPrimitive()};
    for (const Value& graph : graphs) {
        SCOPED_TRACE(graph.Describe());
        const Bytes first = Written(graph);
        EXPECT_EQ(Written(ReadBack(first)), first);
    }
}

TEST(NrbfReader, NotANumberKeepsItsBits) {
    const double quiet = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123});
    const float negative = std::bit_cast<float>(std::uint32_t{0xFFC00001});
    const Bytes stream = Written(ArrayObject::OfObjects({quiet, negative}));
    const ArrayPtr array = ReadBack(stream).AsArray();
    ASSERT_TRUE(array);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*array->items[0].As<double>()), 0x7FF8000000000123u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*array->items[1].As<float>()), 0xFFC00001u);
    EXPECT_EQ(Written(Value(array)), stream);
}

TEST(NrbfReader, EveryArrayFormRoundTrips) {
    auto inner = ArrayObject::OfPrimitives<std::int32_t>(std::vector<std::int32_t>{1, 2, 3});
    auto rectangular = std::make_shared<ArrayObject>(*ArrayObject::OfBinary(
        TypeInfo::OfPrimitive(PrimitiveType::Int16),
        {std::int16_t{1}, std::int16_t{2}, std::int16_t{3}, std::int16_t{4}, std::int16_t{5}, std::int16_t{6}}));
    rectangular->binaryType = BinaryArrayType::RectangularOffset;
    rectangular->lengths = {2, 3};
    rectangular->lowerBounds = {-1, 10};
    auto jagged = std::make_shared<ArrayObject>(
        *ArrayObject::OfBinary(TypeInfo::OfPrimitiveArray(PrimitiveType::Int32), {inner, Value(), inner}));
    jagged->binaryType = BinaryArrayType::Jagged;

    std::vector<Value> objects = {Value(), std::int32_t{4}, "text", MakeEnum("Alien", "Lib", 2), inner, Value()};
    objects.resize(700);
    objects.push_back(DateTime{5, DateTimeKind::Utc});

    auto holder = std::make_shared<ClassObject>("Arrays", "Lib");
    holder->AddArray("primitives", ArrayObject::OfPrimitives<std::uint8_t>(std::vector<std::uint8_t>{0, 127, 255}));
    holder->AddArray("objects", ArrayObject::OfObjects(std::move(objects)));
    holder->AddArray("strings", ArrayObject::OfStrings({"a", Value(), "", "a"}));
    holder->AddArray("enums", ArrayObject::OfBinary(TypeInfo::OfClass("Alien", "Lib"), {MakeEnum("Alien", "Lib", 1)}));
    holder->AddArray("rectangular", rectangular);
    holder->Add("jagged", TypeInfo::OfSystemClass("System.Int32[][]"), jagged);

    const Bytes stream = Written(holder);
    const Value back = ReadBack(stream);
    EXPECT_EQ(back, Value(holder));
    EXPECT_EQ(Written(back), stream);
}

TEST(NrbfReader, SharedObjectsAndStringsStayShared) {
    const ClassPtr shared = std::make_shared<ClassObject>(ClassObject("Point", "Lib").Add("x", std::int32_t{3}));
    const Value text("twice");
    auto holder = std::make_shared<ClassObject>("Holder", "Lib");
    holder->AddObject("first", shared).AddObject("second", shared);
    holder->Add("s1", TypeInfo::OfString(), text).Add("s2", TypeInfo::OfString(), text);

    const ClassPtr back = ReadBack(Written(holder)).AsClass();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Find("first")->AsClass(), back->Find("second")->AsClass());
    EXPECT_EQ(back->Find("s1")->AsString(), back->Find("s2")->AsString());
    EXPECT_EQ(*back->Find("s1")->AsString(), "twice");
}

TEST(NrbfReader, ReadsDotNetStyleInlineRecords) {
    const auto holder = ReadClass(nrbf_test::DotNetStyleStream(), "Holder");
    ASSERT_TRUE(holder) << holder.Error().message;
    EXPECT_EQ((*holder)->Library(), "Game");
    const ClassPtr pair = (*holder)->GetObject("pair").Value();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->GetInt32("key").Value(), 7);
    EXPECT_EQ(pair->GetSingle("value").Value(), 1.0f);
    const ArrayPtr names = (*holder)->GetArray("names").Value();
    ASSERT_TRUE(names);
    ASSERT_EQ(names->items.size(), 2u);
    EXPECT_EQ(*names->items[0].AsString(), "a");
    EXPECT_TRUE(names->items[1].IsNull());
    EXPECT_EQ((*holder)->GetDateTime("when").Value(), (DateTime{DateTime::UnixEpochTicks, DateTimeKind::Utc}));
    const ClassPtr extra = (*holder)->GetObject("extra").Value();
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->Layout().members[0].type, TypeInfo::OfObject());
    EXPECT_EQ(extra->GetInt32("n").Value(), 42);
    EXPECT_TRUE(Write(Value(*holder)));
}

// How earlier versions of the writer stored value types, and saves made then still hold them: as
// records of their own after their holder, reached by a forward reference.
TEST(NrbfReader, ReadsValueTypesStoredAsReferencedRecordsAndNestsThemWhenWritingAgain) {
    StreamBytes stream;
    stream.Header().U8(12).I32(2).Str("Lib");
    stream.U8(5).I32(1).Str("Holder").I32(1).Str("kind").U8(4).Str("Kind").I32(2).I32(2);  // kind: class Kind
    stream.U8(9).I32(3);                                                                    // forward reference
    stream.U8(5).I32(3).Str("Kind").I32(1).Str("value__").Raw({0, 8}).I32(2).I32(7);        // Kind{7}, id 3
    stream.End();

    const auto holder = ReadClass(stream.bytes, "Holder");
    ASSERT_TRUE(holder) << holder.Error().message;
    const ClassPtr kind = (*holder)->GetObject("kind").Value();
    ASSERT_TRUE(kind);
    EXPECT_EQ(ReadEnum(kind).Value(), 7);
    EXPECT_FALSE(kind->Layout().valueType) << "nothing in the stream says it is one";

    // Written again as a value type, it comes back nested in place.
    auto rebuilt = std::make_shared<ClassObject>("Holder", "Lib");
    rebuilt->AddObject("kind", MakeEnum("Kind", "Lib", ReadEnum(kind).Value()));
    const ClassPtr again = ReadBack(Written(rebuilt)).AsClass();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->GetObject("kind").Value()->Layout().valueType);
    EXPECT_EQ(ReadEnum(again->GetObject("kind").Value()).Value(), 7);
}

TEST(NrbfReader, EveryTruncationOfAValidStreamIsAnError) {
    for (const Bytes& stream : {Written(nrbf_test::CompactSample()), nrbf_test::DotNetStyleStream()}) {
        ASSERT_TRUE(Read(stream));
        for (std::size_t length = 0; length < stream.size(); ++length) {
            const auto value = Read(std::span(stream.data(), length));
            ASSERT_FALSE(value) << "a stream cut to " << length << " of " << stream.size() << " bytes was accepted";
        }
    }
}

TEST(NrbfReader, AnythingItAcceptsFromACorruptedStreamCanBeWrittenAgain) {
    const Bytes stream = Written(nrbf_test::CompactSample());
    for (std::size_t at = 0; at < stream.size(); ++at) {
        for (const std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0xFF}}) {
            Bytes corrupted = stream;
            corrupted[at] ^= flip;
            const auto value = Read(corrupted);
            if (!value) continue;
            const auto rewritten = Write(*value);
            ASSERT_TRUE(rewritten) << "byte " << at << " ^ " << int(flip) << ": " << rewritten.Error().message;
        }
    }
}

TEST(NrbfReader, RefusesMalformedStreamsWithAClearError) {
    // A system class "C" with one member "m" of the given binary type (and additional info).
    const auto withMember = [](std::initializer_list<std::uint8_t> _typeInfo) {
        StreamBytes s;
        s.Header().U8(4).I32(1).Str("C").I32(1).Str("m").Raw(_typeInfo);
        return s;
    };
    const auto deepInline = [](int _levels) {
        StreamBytes s;
        s.Header();
        for (int i = 0; i < _levels; ++i) s.U8(4).I32(i + 1).Str("N").I32(1).Str("next").U8(2);
        s.U8(10);
        return s.End();
    };
    const auto longChain = [](int _levels) {
        StreamBytes s;
        s.Header();
        for (int i = 1; i <= _levels; ++i) {
            if (i == 1) s.U8(4).I32(1).Str("N").I32(1).Str("next").U8(2);
            else s.U8(1).I32(i).I32(1);
            s.U8(9).I32(i + 1);
        }
        s.U8(6).I32(_levels + 1).Str("end");
        return s.End();
    };

    const struct {
        const char* name;
        Bytes bytes;
        std::string_view complaint;
    } cases[] = {
        {"empty input", {}, "stream ends"},
        {"no header", StreamBytes().U8(1).I32(1).I32(-1).I32(1).I32(0).End().bytes, "does not start with"},
        {"version 2.0", StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes, "format version 2.0"},
        {"unknown record type", StreamBytes().Header().U8(0x20).bytes, "record type 32 cannot stand"},
        {"method call", StreamBytes().Header().U8(21).bytes, "record type 21"},
        {"null between objects", StreamBytes().Header().U8(10).End().bytes, "record type 10"},
        {"no MessageEnd", StreamBytes().Header().U8(6).I32(1).Str("x").bytes, "stream ends"},
        {"bytes after MessageEnd", StreamBytes().Header().U8(6).I32(1).Str("x").End().U8(0).bytes, "bytes follow MessageEnd"},
        {"root missing", StreamBytes().Header(7).U8(6).I32(1).Str("x").End().bytes, "root object 7 is not in the stream"},
        {"object id 0", StreamBytes().Header().U8(6).I32(0).Str("x").End().bytes, "object id 0"},
        {"object id twice", StreamBytes().Header().U8(6).I32(1).Str("x").U8(6).I32(1).Str("y").End().bytes, "object id 1 appears twice"},
        {"library id twice", StreamBytes().Header().U8(12).I32(2).Str("L").U8(12).I32(2).Str("M").bytes, "library id 2 appears twice"},
        {"string longer than the stream", StreamBytes().Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).bytes,
         "a string of 2147483647 bytes"},
        {"string length past 31 bits", StreamBytes().Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x08}).bytes,
         "does not fit in 31 bits"},
        {"negative member count", StreamBytes().Header().U8(4).I32(1).Str("C").I32(-1).bytes, "negative member count"},
        {"member count past the stream", StreamBytes().Header().U8(4).I32(1).Str("C").I32(1000000).bytes, "member count 1000000"},
        {"unknown library", StreamBytes().Header().U8(5).I32(1).Str("C").I32(0).I32(9).End().bytes, "library id 9 has no"},
        {"unknown metadata", StreamBytes().Header().U8(1).I32(1).I32(9).End().bytes, "refers to class record 9"},
        {"unknown binary type", withMember({8}).bytes, "binary type 8"},
        {"primitive type 4", withMember({0, 4}).bytes, "primitive type 4 cannot type"},
        {"primitive type String", withMember({0, 18}).bytes, "primitive type 18 cannot type"},
        {"typed primitive of type Null", withMember({2}).Raw({8, 17}).End().bytes, "primitive type 17 cannot type"},
        {"Boolean byte 2", withMember({0, 1}).U8(2).End().bytes, "neither 0 nor 1"},
        {"date-time past 9999", withMember({0, 13}).U64(DateTime::MaxTicks + 1).End().bytes, "past 9999-12-31"},
        {"broken UTF-8 char", withMember({0, 3}).Raw({0xC3, 0x41}).End().bytes, "broken UTF-8"},
        {"overlong UTF-8 char", withMember({0, 3}).Raw({0xC0, 0x80}).End().bytes, "overlong"},
        {"surrogate char", withMember({0, 3}).Raw({0xED, 0xA0, 0x80}).End().bytes, "surrogate"},
        {"char beyond 16 bits", withMember({0, 3}).Raw({0xF0, 0x9F, 0x98, 0x80}).End().bytes, "one 16-bit code unit"},
        {"malformed decimal", withMember({0, 5}).Str("1.").End().bytes, "decimal text"},
        {"reference to nothing", withMember({2}).U8(9).I32(9).End().bytes, "reference to object 9"},
        {"reference to id 0", withMember({2}).U8(9).I32(0).End().bytes, "reference to object id 0"},
        {"object refers to itself", withMember({2}).U8(9).I32(1).End().bytes, "object 1 refers back to itself"},
        {"two objects refer to each other",
         withMember({2}).U8(9).I32(2).U8(1).I32(2).I32(1).U8(9).I32(1).End().bytes, "refers back to itself"},
        {"records nested too deep", deepInline(100).bytes, "records nest more than 64 deep"},
        {"references nested too deep", longChain(100).bytes, "references nest more than 64 deep"},
        {"class where a String goes", withMember({1}).U8(9).I32(2).U8(4).I32(2).Str("D").I32(0).End().bytes,
         "does not fit its type String"},
        {"Byte[] where an Int32[] goes", withMember({7, 8}).U8(9).I32(2).U8(15).I32(2).I32(0).U8(2).End().bytes,
         "does not fit its type Int32[]"},
        {"class in a string array", StreamBytes().Header().U8(17).I32(1).I32(1).U8(4).I32(2).Str("D").I32(0).End().bytes,
         "item 0 of an array of String"},
        {"null run in a member", withMember({2}).Raw({13, 2}).End().bytes, "a run of nulls outside an array"},
        {"null run past the array", StreamBytes().Header().U8(16).I32(1).I32(2).Raw({13, 3}).End().bytes, "passes the end"},
        {"empty ObjectNullMultiple", StreamBytes().Header().U8(16).I32(1).I32(1).U8(14).I32(0).End().bytes, "a run of 0 nulls"},
        {"MessageEnd as a value", withMember({2}).End().bytes, "record type 11 cannot hold a value"},
        {"negative array length", StreamBytes().Header().U8(16).I32(1).I32(-1).bytes, "negative array length"},
        {"primitive array longer than the stream", StreamBytes().Header().U8(15).I32(1).I32(1000).U8(8).I32(0).bytes,
         "1000 items cannot fit"},
        {"a billion nulls", StreamBytes().Header().U8(16).I32(1).I32(1 << 30).U8(14).I32(1 << 30).End().bytes,
         "more than 1048576 items"},
        {"rectangular array past the item limit",
         StreamBytes().Header().U8(7).I32(1).U8(2).I32(2).I32(65536).I32(65536).U8(2).End().bytes, "more than 1048576 items"},
        {"unknown array shape", StreamBytes().Header().U8(7).I32(1).U8(6).I32(1).bytes, "array shape 6"},
        {"rank 0", StreamBytes().Header().U8(7).I32(1).U8(2).I32(0).bytes, "rank 0"},
        {"single array of rank 2", StreamBytes().Header().U8(7).I32(1).U8(0).I32(2).bytes, "rank 2 for array shape 0"},
    };
    for (const auto& [name, bytes, complaint] : cases) {
        SCOPED_TRACE(name);
        const auto value = Read(bytes);
        ASSERT_FALSE(value);
        EXPECT_NE(value.Error().message.find(complaint), std::string::npos) << value.Error().message;
    }
}

TEST(NrbfReader, ErrorsQuoteNamesFromTheStreamEscaped) {
    // Class and member names with control characters and bytes that are not UTF-8.
    const std::string badName = "Save\xFF\x1B[31mLoad\nManager";
    StreamBytes wrongMember;
    wrongMember.Header().U8(4).I32(1).Str(badName).I32(1).Str("m\x80").Raw({1}).U8(4).I32(2).Str(badName).I32(0).End();
    StreamBytes wrongRoot;
    wrongRoot.Header().U8(4).I32(1).Str(badName).I32(0).End();

    const auto mismatch = Read(wrongMember.bytes);
    ASSERT_FALSE(mismatch);
    const auto notTheRoot = ReadClass(wrongRoot.bytes, "SaveLoadManager");
    ASSERT_FALSE(notTheRoot);
    for (const std::string& message : {mismatch.Error().message, notTheRoot.Error().message}) {
        SCOPED_TRACE(message);
        EXPECT_NE(message.find("Save\\xFF\\x1B[31mLoad\\x0AManager"), std::string::npos);
        for (const char c : message) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F);
    }
    EXPECT_NE(mismatch.Error().message.find("member 'm\\x80'"), std::string::npos);
}

TEST(NrbfReader, LimitsCanBeTightened) {
    const Bytes stream = Written(nrbf_test::SampleSave());
    ReadLimits shallow;
    shallow.maxDepth = 2;
    EXPECT_FALSE(Read(stream, shallow));
    ReadLimits fewItems;
    fewItems.maxArrayItems = 5;
    EXPECT_FALSE(Read(stream, fewItems));
    EXPECT_TRUE(Read(stream));
}

TEST(NrbfReader, ReadClassInsistsOnTheRootClass) {
    const Bytes stream = Written(nrbf_test::SampleSave());
    EXPECT_TRUE(ReadClass(stream, "SaveLoadManager"));
    const auto wrongClass = ReadClass(stream, "PlayerManager");
    ASSERT_FALSE(wrongClass);
    EXPECT_NE(wrongClass.Error().message.find("root is class SaveLoadManager, not class PlayerManager"), std::string::npos);
    const auto notAClass = ReadClass(Written(Value("text")), "SaveLoadManager");
    ASSERT_FALSE(notAClass);
    EXPECT_NE(notAClass.Error().message.find("root is String"), std::string::npos);
}
