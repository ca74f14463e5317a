#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfValue.h"

// The serialised forms of .NET's standard collections and of enum values, under the class names
// .NET gives them, with builders for writing and decoders for reading.
namespace engine::nrbf {

// The library .NET's own types belong to, as it appears inside generic class names.
inline constexpr std::string_view SystemLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view BitArrayClassName = "System.Collections.BitArray";

// The item type of a collection (or its key or value type): how items are typed in the stream,
// and the assembly-qualified name that goes between the brackets of the collection's class name.
struct ItemType {
    TypeInfo type;
    std::string qualifiedName;  // "System.Int32, mscorlib, Version=4.0.0.0, ..."
    bool isEnum = false;

    static ItemType OfPrimitive(PrimitiveType _type);
    static ItemType OfString();
    // Items are MakeEnum objects of this enum.
    static ItemType OfEnum(std::string _className, std::string _library);
    static ItemType OfClass(std::string _className, std::string _library);
};

// An enum value: an instance of the enum's class (a value type) whose one member "value__" is the
// Int32 value.
ClassPtr MakeEnum(std::string _className, std::optional<std::string> _library, std::int32_t _value);
Expected<std::int32_t> ReadEnum(const Value& _enum);

// "System.Collections.Generic.List`1[[T]]" with _items (an array exactly as long as the list),
// _size and _version.
std::string ListClassName(const ItemType& _item);
ClassPtr MakeList(const ItemType& _item, std::vector<Value> _items);
// The first _size items of a list.
Expected<std::vector<Value>> ReadList(const Value& _list);

// "System.Collections.Generic.Dictionary`2[[K],[V]]" with Version, Comparer (the equality comparer
// .NET uses for the key type: EnumEqualityComparer`1 for enums, GenericEqualityComparer`1
// otherwise), HashSize and KeyValuePairs, an array of KeyValuePair`2 with "key" and "value"
// members (a value type). Like .NET, an empty dictionary has HashSize 0 and no KeyValuePairs member.
std::string DictionaryClassName(const ItemType& _key, const ItemType& _value);
ClassPtr MakeDictionary(const ItemType& _key, const ItemType& _value, std::vector<std::pair<Value, Value>> _pairs);
// The pairs in stored order. Keys are not checked for repeats; the caller's map decides.
Expected<std::vector<std::pair<Value, Value>>> ReadDictionary(const Value& _dictionary);

// "System.Collections.BitArray" with m_array (Int32 words, bit i in word i / 32 at bit i % 32),
// m_length and _version.
ClassPtr MakeBitArray(const std::vector<bool>& _bits);
Expected<std::vector<bool>> ReadBitArray(const Value& _bitArray);

}  // namespace engine::nrbf
