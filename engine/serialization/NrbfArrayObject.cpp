#include "engine/serialization/NrbfArrayObject.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Assert.h"

namespace engine::nrbf {

namespace {

ArrayPtr MakeArray(ArrayForm _form, TypeInfo _itemType, std::vector<Value> _items) {
    auto array = std::make_shared<ArrayObject>();
    array->form = _form;
    array->itemType = std::move(_itemType);
    array->items = std::move(_items);
    if (_form == ArrayForm::Binary) array->lengths = {static_cast<std::int32_t>(array->items.size())};
    return array;
}

// "[]" for one dimension, "[,]" for two, ...
std::string RankSuffix(std::size_t _rank) { return fmt::format("[{}]", std::string(_rank > 0 ? _rank - 1 : 0, ',')); }

}  // namespace

ArrayPtr ArrayObject::OfPrimitives(PrimitiveType _type, std::vector<Value> _items) {
    return MakeArray(ArrayForm::SinglePrimitive, TypeInfo::OfPrimitive(_type), std::move(_items));
}

ArrayPtr ArrayObject::OfObjects(std::vector<Value> _items) {
    return MakeArray(ArrayForm::SingleObject, TypeInfo::OfObject(), std::move(_items));
}

ArrayPtr ArrayObject::OfStrings(std::vector<Value> _items) {
    return MakeArray(ArrayForm::SingleString, TypeInfo::OfString(), std::move(_items));
}

ArrayPtr ArrayObject::OfBinary(TypeInfo _itemType, std::vector<Value> _items) {
    return MakeArray(ArrayForm::Binary, std::move(_itemType), std::move(_items));
}

TypeInfo ArrayObject::MemberType() const {
    switch (form) {
        case ArrayForm::SinglePrimitive: return TypeInfo::OfPrimitiveArray(itemType.primitiveType);
        case ArrayForm::SingleObject: return TypeInfo::OfObjectArray();
        case ArrayForm::SingleString: return TypeInfo::OfStringArray();
        case ArrayForm::Binary: break;
    }
    const std::string suffix = RankSuffix(lengths.size());
    switch (itemType.binaryType) {
        case BinaryType::Class: return TypeInfo::OfClass(itemType.className + suffix, itemType.libraryName);
        case BinaryType::SystemClass: return TypeInfo::OfSystemClass(itemType.className + suffix);
        case BinaryType::Primitive:
            return TypeInfo::OfSystemClass("System." + std::string(PrimitiveTypeName(itemType.primitiveType)) + suffix);
        case BinaryType::String: return TypeInfo::OfSystemClass("System.String" + suffix);
        case BinaryType::Object: return TypeInfo::OfSystemClass("System.Object" + suffix);
        default: break;
    }
    SK_ASSERT(false, "a jagged array has no member type of its own; pass one to ClassObject::Add");
    return TypeInfo::OfObject();
}

}  // namespace engine::nrbf
