#include "engine/serialization/NrbfClassObject.h"

#include <fmt/format.h>

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfArrayObject.h"

namespace engine::nrbf {

ClassObject::ClassObject(std::string _name, std::optional<std::string> _library)
    : layout(std::make_shared<ClassLayout>(ClassLayout{std::move(_name), std::move(_library), {}})) {}

ClassObject::ClassObject(std::shared_ptr<ClassLayout> _layout, std::vector<Value> _values)
    : layout(std::move(_layout)), values(std::move(_values)) {
    SK_ASSERT(layout && layout->members.size() == values.size(), "a class object needs one value per member");
}

ClassObject& ClassObject::Add(std::string _name, TypeInfo _type, Value _value) {
    if (layout.use_count() > 1) layout = std::make_shared<ClassLayout>(*layout);
    layout->members.push_back(MemberInfo{std::move(_name), std::move(_type)});
    values.push_back(std::move(_value));
    return *this;
}

ClassObject& ClassObject::AddString(std::string _name, std::string _text) {
    return Add(std::move(_name), TypeInfo::OfString(), Value(std::move(_text)));
}

ClassObject& ClassObject::AddObject(std::string _name, ClassPtr _object) {
    SK_ASSERT(_object != nullptr, "AddObject needs an object to take the member type from; use Add for a null member");
    TypeInfo type = _object->Library() ? TypeInfo::OfClass(_object->Name(), *_object->Library())
                                       : TypeInfo::OfSystemClass(_object->Name());
    return Add(std::move(_name), std::move(type), Value(std::move(_object)));
}

ClassObject& ClassObject::AddArray(std::string _name, ArrayPtr _array) {
    SK_ASSERT(_array != nullptr, "AddArray needs an array to take the member type from; use Add for a null member");
    TypeInfo type = _array->MemberType();
    return Add(std::move(_name), std::move(type), Value(std::move(_array)));
}

const Value* ClassObject::Find(std::string_view _name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (layout->members[i].name == _name) return &values[i];
    }
    return nullptr;
}

Expected<Value> ClassObject::GetValue(std::string_view _name) const {
    if (const Value* value = Find(_name)) return *value;
    return DataError{fmt::format("{} has no member '{}'", EscapedText(Name()), EscapedText(_name))};
}

Expected<StringPtr> ClassObject::GetString(std::string_view _name) const {
    Expected<Value> value = GetValue(_name);
    if (!value) return value.Error();
    if (value->IsNull() || value->AsString()) return value->AsString();
    return Mismatch(_name, *value, "String");
}

Expected<ClassPtr> ClassObject::GetObject(std::string_view _name) const {
    Expected<Value> value = GetValue(_name);
    if (!value) return value.Error();
    if (value->IsNull() || value->AsClass()) return value->AsClass();
    return Mismatch(_name, *value, "a class object");
}

Expected<ArrayPtr> ClassObject::GetArray(std::string_view _name) const {
    Expected<Value> value = GetValue(_name);
    if (!value) return value.Error();
    if (value->IsNull() || value->AsArray()) return value->AsArray();
    return Mismatch(_name, *value, "an array");
}

DataError ClassObject::Mismatch(std::string_view _name, const Value& _found, std::string_view _wanted) const {
    return DataError{fmt::format("member '{}' of {} holds {}, not {}", EscapedText(_name), EscapedText(Name()),
                                 _found.Describe(), _wanted)};
}

bool operator==(const ClassObject& _a, const ClassObject& _b) {
    return (_a.layout == _b.layout || *_a.layout == *_b.layout) && _a.values == _b.values;
}

}  // namespace engine::nrbf
