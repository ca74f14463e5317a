#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::nrbf {

struct MemberInfo {
    std::string name;
    TypeInfo type;
    friend bool operator==(const MemberInfo&, const MemberInfo&) = default;
};

// What a class record describes once and later records of the same class reuse by id: the class
// name, its library and its members in order; and whether the class is a value type.
struct ClassLayout {
    std::string name;                    // "Demo.Profile"
    std::optional<std::string> library;  // none: the system library (mscorlib)
    std::vector<MemberInfo> members;
    // A .NET value type (an enum, a struct such as KeyValuePair`2): its instances have no identity,
    // so the writer nests each one in place wherever it is held by its own type, as .NET does. Read
    // back true for a class of which some record stood nested in place.
    bool valueType = false;
    friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

// One class instance of an object graph: a layout and one value per member, in member order.
// Build one with Add; read one with the Get accessors, which check the member's type and say
// what was wrong when it is not there or not what was asked for.
class ClassObject {
public:
    // A class with no members yet; no library means the system library.
    explicit ClassObject(std::string _name, std::optional<std::string> _library = std::nullopt);
    // The instances of one class read from a stream share their layout. One value per member.
    ClassObject(std::shared_ptr<ClassLayout> _layout, std::vector<Value> _values);

    ClassObject& Add(std::string _name, TypeInfo _type, Value _value);
    template <PrimitiveAlternative T>
    ClassObject& Add(std::string _name, T _value) {
        return Add(std::move(_name), TypeInfo::OfPrimitive(PrimitiveTypeFor<T>()), Value(std::move(_value)));
    }
    ClassObject& AddString(std::string _name, std::string _text);
    // A member typed after the object it holds: its class, or the kind of array.
    ClassObject& AddObject(std::string _name, ClassPtr _object);
    ClassObject& AddArray(std::string _name, ArrayPtr _array);

    const std::string& Name() const { return layout->name; }
    const std::optional<std::string>& Library() const { return layout->library; }
    const ClassLayout& Layout() const { return *layout; }
    std::shared_ptr<const ClassLayout> SharedLayout() const { return layout; }
    const std::vector<Value>& Values() const { return values; }
    // The value of the first member of that name, or null when there is none.
    const Value* Find(std::string_view _name) const;

    Expected<Value> GetValue(std::string_view _name) const;
    // The member's primitive when it is exactly of type T.
    template <PrimitiveAlternative T>
    Expected<T> Get(std::string_view _name) const {
        Expected<Value> value = GetValue(_name);
        if (!value) return value.Error();
        if (const T* primitive = value->As<T>()) return *primitive;
        return Mismatch(_name, *value, PrimitiveTypeName(PrimitiveTypeFor<T>()));
    }
    Expected<bool> GetBoolean(std::string_view _name) const { return Get<bool>(_name); }
    Expected<std::int32_t> GetInt32(std::string_view _name) const { return Get<std::int32_t>(_name); }
    Expected<std::uint32_t> GetUInt32(std::string_view _name) const { return Get<std::uint32_t>(_name); }
    Expected<std::int64_t> GetInt64(std::string_view _name) const { return Get<std::int64_t>(_name); }
    Expected<float> GetSingle(std::string_view _name) const { return Get<float>(_name); }
    Expected<double> GetDouble(std::string_view _name) const { return Get<double>(_name); }
    Expected<DateTime> GetDateTime(std::string_view _name) const { return Get<DateTime>(_name); }
    // Reference members: a null member gives a null pointer, any other kind of value an error.
    Expected<StringPtr> GetString(std::string_view _name) const;
    Expected<ClassPtr> GetObject(std::string_view _name) const;
    Expected<ArrayPtr> GetArray(std::string_view _name) const;

    friend bool operator==(const ClassObject& _a, const ClassObject& _b);

private:
    DataError Mismatch(std::string_view _name, const Value& _found, std::string_view _wanted) const;

    std::shared_ptr<ClassLayout> layout;  // copied before Add changes a layout other instances share
    std::vector<Value> values;
};

}  // namespace engine::nrbf
