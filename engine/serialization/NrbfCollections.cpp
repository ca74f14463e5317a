#include "engine/serialization/NrbfCollections.h"

#include <fmt/format.h>

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"

namespace engine::nrbf {

namespace {

constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view DictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";

std::string PairArguments(const ItemType& _key, const ItemType& _value) {
    return fmt::format("[[{}],[{}]]", _key.qualifiedName, _value.qualifiedName);
}

// The array record .NET uses for an array of these items: the compact forms for primitives,
// strings and objects, a BinaryArray for classes and enums.
ArrayPtr ItemArray(const ItemType& _item, std::vector<Value> _items) {
    switch (_item.type.binaryType) {
        case BinaryType::Primitive: return ArrayObject::OfPrimitives(_item.type.primitiveType, std::move(_items));
        case BinaryType::String: return ArrayObject::OfStrings(std::move(_items));
        case BinaryType::Object: return ArrayObject::OfObjects(std::move(_items));
        default: return ArrayObject::OfBinary(_item.type, std::move(_items));
    }
}

bool IsPrime(std::int64_t _n) {
    for (std::int64_t d = 2; d * d <= _n; ++d) {
        if (_n % d == 0) return false;
    }
    return _n >= 2;
}

// A bucket count for a dictionary of that many pairs (readers only use it to presize).
std::int32_t HashSize(std::size_t _count) {
    if (_count == 0) return 0;
    auto size = static_cast<std::int64_t>(std::max<std::size_t>(_count, 3));
    while (!IsPrime(size)) ++size;
    return static_cast<std::int32_t>(size);
}

Expected<ClassPtr> ExpectClass(const Value& _value, std::string_view _what, std::string_view _prefix, bool _exact) {
    const ClassPtr object = _value.AsClass();
    const bool named = object && (_exact ? object->Name() == _prefix : object->Name().starts_with(_prefix));
    if (!named) return DataError{fmt::format("expected {}, found {}", _what, _value.Describe())};
    return object;
}

}  // namespace

ItemType ItemType::OfPrimitive(PrimitiveType _type) {
    return {TypeInfo::OfPrimitive(_type), fmt::format("System.{}, {}", PrimitiveTypeName(_type), SystemLibraryName)};
}

ItemType ItemType::OfString() { return {TypeInfo::OfString(), fmt::format("System.String, {}", SystemLibraryName)}; }

ItemType ItemType::OfEnum(std::string _className, std::string _library) {
    ItemType item = OfClass(std::move(_className), std::move(_library));
    item.isEnum = true;
    return item;
}

ItemType ItemType::OfClass(std::string _className, std::string _library) {
    std::string qualified = fmt::format("{}, {}", _className, _library);
    return {TypeInfo::OfClass(std::move(_className), std::move(_library)), std::move(qualified)};
}

ClassPtr MakeEnum(std::string _className, std::optional<std::string> _library, std::int32_t _value) {
    auto layout = std::make_shared<ClassLayout>(ClassLayout{
        std::move(_className), std::move(_library), {MemberInfo{"value__", TypeInfo::OfPrimitive(PrimitiveType::Int32)}}, true});
    return std::make_shared<ClassObject>(std::move(layout), std::vector<Value>{Value(_value)});
}

Expected<std::int32_t> ReadEnum(const Value& _enum) {
    const ClassPtr object = _enum.AsClass();
    if (!object) return DataError{fmt::format("expected an enum value, found {}", _enum.Describe())};
    return object->GetInt32("value__");
}

std::string ListClassName(const ItemType& _item) { return fmt::format("{}{}]]", ListPrefix, _item.qualifiedName); }

ClassPtr MakeList(const ItemType& _item, std::vector<Value> _items) {
    const auto size = static_cast<std::int32_t>(_items.size());
    auto list = std::make_shared<ClassObject>(ListClassName(_item));
    list->AddArray("_items", ItemArray(_item, std::move(_items)));
    list->Add("_size", size);
    list->Add("_version", std::int32_t{0});
    return list;
}

Expected<std::vector<Value>> ReadList(const Value& _list) {
    Expected<ClassPtr> list = ExpectClass(_list, "a List`1", ListPrefix, false);
    if (!list) return list.Error();
    Expected<ArrayPtr> items = (*list)->GetArray("_items");
    if (!items) return items.Error();
    Expected<std::int32_t> size = (*list)->GetInt32("_size");
    if (!size) return size.Error();
    const std::size_t held = *items ? (*items)->items.size() : 0;
    if (*size < 0 || static_cast<std::size_t>(*size) > held) {
        return DataError{fmt::format("{} says it holds {} items but its array has {}", EscapedText((*list)->Name()), *size, held)};
    }
    if (*size == 0) return std::vector<Value>{};
    return std::vector<Value>((*items)->items.begin(), (*items)->items.begin() + *size);
}

std::string DictionaryClassName(const ItemType& _key, const ItemType& _value) {
    return fmt::format("System.Collections.Generic.Dictionary`2{}", PairArguments(_key, _value));
}

ClassPtr MakeDictionary(const ItemType& _key, const ItemType& _value, std::vector<std::pair<Value, Value>> _pairs) {
    const std::string comparerName = fmt::format("System.Collections.Generic.{}`1[[{}]]",
                                                 _key.isEnum ? "EnumEqualityComparer" : "GenericEqualityComparer",
                                                 _key.qualifiedName);
    auto dictionary = std::make_shared<ClassObject>(DictionaryClassName(_key, _value));
    dictionary->Add("Version", static_cast<std::int32_t>(_pairs.size()));
    dictionary->AddObject("Comparer", std::make_shared<ClassObject>(comparerName));
    dictionary->Add("HashSize", HashSize(_pairs.size()));
    if (_pairs.empty()) return dictionary;

    const std::string pairName = "System.Collections.Generic.KeyValuePair`2" + PairArguments(_key, _value);
    const auto pairLayout = std::make_shared<ClassLayout>(
        ClassLayout{pairName, std::nullopt, {MemberInfo{"key", _key.type}, MemberInfo{"value", _value.type}}, true});
    std::vector<Value> pairs;
    pairs.reserve(_pairs.size());
    for (auto& [key, value] : _pairs) {
        pairs.emplace_back(std::make_shared<ClassObject>(pairLayout, std::vector<Value>{std::move(key), std::move(value)}));
    }
    dictionary->AddArray("KeyValuePairs", ArrayObject::OfBinary(TypeInfo::OfSystemClass(pairName), std::move(pairs)));
    return dictionary;
}

Expected<std::vector<std::pair<Value, Value>>> ReadDictionary(const Value& _dictionary) {
    Expected<ClassPtr> dictionary = ExpectClass(_dictionary, "a Dictionary`2", DictionaryPrefix, false);
    if (!dictionary) return dictionary.Error();
    std::vector<std::pair<Value, Value>> pairs;
    const Value* stored = (*dictionary)->Find("KeyValuePairs");
    if (!stored || stored->IsNull()) return pairs;
    Expected<ArrayPtr> array = (*dictionary)->GetArray("KeyValuePairs");
    if (!array) return array.Error();
    pairs.reserve((*array)->items.size());
    for (const Value& item : (*array)->items) {
        const ClassPtr pair = item.AsClass();
        if (!pair) return DataError{fmt::format("a key/value pair of {} is {}", EscapedText((*dictionary)->Name()), item.Describe())};
        Expected<Value> key = pair->GetValue("key");
        if (!key) return key.Error();
        Expected<Value> value = pair->GetValue("value");
        if (!value) return value.Error();
        pairs.emplace_back(std::move(*key), std::move(*value));
    }
    return pairs;
}

ClassPtr MakeBitArray(const std::vector<bool>& _bits) {
    std::vector<std::int32_t> words((_bits.size() + 31) / 32, 0);
    for (std::size_t i = 0; i < _bits.size(); ++i) {
        if (_bits[i]) words[i / 32] = static_cast<std::int32_t>(static_cast<std::uint32_t>(words[i / 32]) | (1u << (i % 32)));
    }
    auto bitArray = std::make_shared<ClassObject>(std::string(BitArrayClassName));
    bitArray->AddArray("m_array", ArrayObject::OfPrimitives<std::int32_t>(words));
    bitArray->Add("m_length", static_cast<std::int32_t>(_bits.size()));
    bitArray->Add("_version", std::int32_t{0});
    return bitArray;
}

Expected<std::vector<bool>> ReadBitArray(const Value& _bitArray) {
    Expected<ClassPtr> bitArray = ExpectClass(_bitArray, "a BitArray", BitArrayClassName, true);
    if (!bitArray) return bitArray.Error();
    Expected<ArrayPtr> words = (*bitArray)->GetArray("m_array");
    if (!words) return words.Error();
    Expected<std::int32_t> length = (*bitArray)->GetInt32("m_length");
    if (!length) return length.Error();
    if (!*words || (*words)->itemType != TypeInfo::OfPrimitive(PrimitiveType::Int32)) {
        return DataError{"a BitArray's m_array is not an array of Int32"};
    }
    const std::vector<Value>& items = (*words)->items;
    if (*length < 0 || static_cast<std::size_t>(*length) > items.size() * 32) {
        return DataError{fmt::format("a BitArray of {} bits cannot live in {} words", *length, items.size())};
    }
    std::vector<bool> bits(static_cast<std::size_t>(*length));
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const std::int32_t* word = items[i / 32].As<std::int32_t>();
        if (!word) return DataError{fmt::format("word {} of a BitArray is {}", i / 32, items[i / 32].Describe())};
        bits[i] = ((static_cast<std::uint32_t>(*word) >> (i % 32)) & 1u) != 0;
    }
    return bits;
}

}  // namespace engine::nrbf
