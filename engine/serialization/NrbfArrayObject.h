#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

// Which array record carries an array. The three single forms are the compact records for
// zero-based one-dimensional arrays of primitives, objects and strings; Binary is the general one
// (any item type, rank and lower bounds).
enum class ArrayForm : std::uint8_t { SinglePrimitive, SingleObject, SingleString, Binary };

struct ArrayObject {
    ArrayForm form = ArrayForm::SingleObject;
    TypeInfo itemType = TypeInfo::OfObject();
    // Binary form only: the shape, one length per dimension, and (offset shapes only) one lower
    // bound per dimension.
    BinaryArrayType binaryType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    // Every item, the last dimension varying fastest.
    std::vector<Value> items;

    static ArrayPtr OfPrimitives(PrimitiveType _type, std::vector<Value> _items);
    template <PrimitiveAlternative T>
    static ArrayPtr OfPrimitives(std::span<const T> _items) {
        return OfPrimitives(PrimitiveTypeFor<T>(), std::vector<Value>(_items.begin(), _items.end()));
    }
    static ArrayPtr OfObjects(std::vector<Value> _items);
    static ArrayPtr OfStrings(std::vector<Value> _items);
    // A zero-based one-dimensional BinaryArray, as .NET writes arrays of classes and enums.
    static ArrayPtr OfBinary(TypeInfo _itemType, std::vector<Value> _items);

    // The member type .NET gives a field holding this array: Int32[] is a primitive array, a
    // Demo.Colour[] a class named "Demo.Colour[]" in the item's library, and so on. Jagged
    // arrays have no such name here; give their member type by hand.
    TypeInfo MemberType() const;

    friend bool operator==(const ArrayObject&, const ArrayObject&) = default;
};

}  // namespace engine::nrbf
