#pragma once

#include <string>
#include <utility>

#include "engine/serialization/NrbfEnums.h"

namespace engine::nrbf {

// How a class member or an array's items are typed in the stream: the binary type plus, where the
// format asks for it, the primitive type or the class name (and, for a class outside the system
// library, the library's name). Fields a kind does not use stay at their defaults, so two infos
// compare equal exactly when the stream would describe them the same way.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType{};  // Primitive and PrimitiveArray
    std::string className;          // SystemClass and Class
    std::string libraryName;        // Class

    static TypeInfo OfPrimitive(PrimitiveType _type) { return {BinaryType::Primitive, _type, {}, {}}; }
    static TypeInfo OfString() { return {BinaryType::String, {}, {}, {}}; }
    static TypeInfo OfObject() { return {BinaryType::Object, {}, {}, {}}; }
    static TypeInfo OfSystemClass(std::string _name) { return {BinaryType::SystemClass, {}, std::move(_name), {}}; }
    static TypeInfo OfClass(std::string _name, std::string _library) {
        return {BinaryType::Class, {}, std::move(_name), std::move(_library)};
    }
    static TypeInfo OfObjectArray() { return {BinaryType::ObjectArray, {}, {}, {}}; }
    static TypeInfo OfStringArray() { return {BinaryType::StringArray, {}, {}, {}}; }
    static TypeInfo OfPrimitiveArray(PrimitiveType _type) { return {BinaryType::PrimitiveArray, _type, {}, {}}; }

    // For messages: "Int32", "String", "class Demo.Colour", "Int32[]", ...
    std::string Describe() const;

    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

}  // namespace engine::nrbf
