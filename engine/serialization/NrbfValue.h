#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/serialization/NrbfPrimitive.h"
#include "engine/serialization/NrbfTypeInfo.h"

namespace engine::nrbf {

class ClassObject;
struct ArrayObject;
using ClassPtr = std::shared_ptr<const ClassObject>;
using ArrayPtr = std::shared_ptr<const ArrayObject>;
using StringPtr = std::shared_ptr<const std::string>;

// One value of an object graph: null, a primitive, a string, a class instance or an array.
// Strings and objects are held by shared pointer: a graph that holds the same one in two places
// is written once and referenced by id, and reads back shared the same way.
class Value {
public:
    Value() = default;
    template <PrimitiveAlternative T>
    Value(T _value) : data(Primitive(std::in_place_type<T>, std::move(_value))) {}
    Value(Primitive _value) : data(std::move(_value)) {}
    Value(std::string _text) : data(std::make_shared<const std::string>(std::move(_text))) {}
    Value(const char* _text) : Value(std::string(_text)) {}
    // A null pointer makes a null value.
    Value(StringPtr _text);
    Value(ClassPtr _object);
    Value(std::shared_ptr<ClassObject> _object) : Value(ClassPtr(std::move(_object))) {}
    Value(ArrayPtr _array);
    Value(std::shared_ptr<ArrayObject> _array) : Value(ArrayPtr(std::move(_array))) {}

    bool IsNull() const { return data.index() == 0; }
    const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&data); }
    // The primitive of exactly type T, or null.
    template <PrimitiveAlternative T>
    const T* As() const {
        const Primitive* primitive = AsPrimitive();
        return primitive ? std::get_if<T>(primitive) : nullptr;
    }
    StringPtr AsString() const;
    ClassPtr AsClass() const;
    ArrayPtr AsArray() const;

    // For messages: "null", "Int32", "String", "class Demo.Colour", "array of Int32".
    std::string Describe() const;

    // Deep comparison of the contents (objects reached twice are compared twice; the same shared
    // object compares equal at once).
    friend bool operator==(const Value& _a, const Value& _b);

private:
    std::variant<std::monostate, Primitive, StringPtr, ClassPtr, ArrayPtr> data;
};

// True when a member or array item declared as _type may hold _value in a stream.
bool Fits(const Value& _value, const TypeInfo& _type);

}  // namespace engine::nrbf
