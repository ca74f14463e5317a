#include "engine/serialization/NrbfValue.h"

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"

namespace engine::nrbf {

Value::Value(StringPtr _text) {
    if (_text) data = std::move(_text);
}

Value::Value(ClassPtr _object) {
    if (_object) data = std::move(_object);
}

Value::Value(ArrayPtr _array) {
    if (_array) data = std::move(_array);
}

StringPtr Value::AsString() const {
    const StringPtr* text = std::get_if<StringPtr>(&data);
    return text ? *text : nullptr;
}

ClassPtr Value::AsClass() const {
    const ClassPtr* object = std::get_if<ClassPtr>(&data);
    return object ? *object : nullptr;
}

ArrayPtr Value::AsArray() const {
    const ArrayPtr* array = std::get_if<ArrayPtr>(&data);
    return array ? *array : nullptr;
}

std::string Value::Describe() const {
    if (IsNull()) return "null";
    if (const Primitive* primitive = AsPrimitive()) return std::string(PrimitiveTypeName(PrimitiveTypeOf(*primitive)));
    if (AsString()) return "String";
    if (const ClassPtr object = AsClass()) return "class " + EscapedText(object->Name());
    return "array of " + AsArray()->itemType.Describe();
}

bool operator==(const Value& _a, const Value& _b) {
    if (_a.data.index() != _b.data.index()) return false;
    switch (_a.data.index()) {
        case 0: return true;
        case 1: return std::get<Primitive>(_a.data) == std::get<Primitive>(_b.data);
        case 2: {
            const StringPtr& a = std::get<StringPtr>(_a.data);
            const StringPtr& b = std::get<StringPtr>(_b.data);
            return a == b || *a == *b;
        }
        case 3: {
            const ClassPtr& a = std::get<ClassPtr>(_a.data);
            const ClassPtr& b = std::get<ClassPtr>(_b.data);
            return a == b || *a == *b;
        }
        default: {
            const ArrayPtr& a = std::get<ArrayPtr>(_a.data);
            const ArrayPtr& b = std::get<ArrayPtr>(_b.data);
            return a == b || *a == *b;
        }
    }
}

bool Fits(const Value& _value, const TypeInfo& _type) {
    const BinaryType kind = _type.binaryType;
    if (_value.IsNull()) return kind != BinaryType::Primitive;
    if (kind == BinaryType::Object) return true;
    if (const Primitive* primitive = _value.AsPrimitive()) {
        return kind == BinaryType::Primitive && PrimitiveTypeOf(*primitive) == _type.primitiveType;
    }
    if (_value.AsString()) return kind == BinaryType::String;
    if (_value.AsClass()) return kind == BinaryType::SystemClass || kind == BinaryType::Class;
    const ArrayPtr array = _value.AsArray();
    switch (kind) {
        case BinaryType::SystemClass:
        case BinaryType::Class: return true;
        case BinaryType::ObjectArray: return array->itemType == TypeInfo::OfObject();
        case BinaryType::StringArray: return array->itemType == TypeInfo::OfString();
        case BinaryType::PrimitiveArray: return array->itemType == TypeInfo::OfPrimitive(_type.primitiveType);
        default: return false;
    }
}

}  // namespace engine::nrbf
