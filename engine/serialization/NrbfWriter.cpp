#include "engine/serialization/NrbfWriter.h"

#include <deque>
#include <fmt/format.h>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWire.h"

namespace engine::nrbf {

namespace {

using wire::StreamError;

constexpr std::size_t MaxRank = 32;
// Value types nested in value types, no deeper than the reader follows by default (a graph that
// holds a value type inside itself would otherwise nest for ever).
const int MaxNesting = ReadLimits{}.maxDepth;

// Where a value sits, put into words only when something is wrong with it.
struct Site {
    const ClassLayout* owner = nullptr;  // a member of this class ...
    const std::string* member = nullptr;
    const ArrayObject* array = nullptr;  // ... or an item of this array
    std::size_t index = std::string::npos;

    static Site Member(const ClassLayout& _owner, const MemberInfo& _member) { return {&_owner, &_member.name}; }
    static Site Items(const ArrayObject& _array, std::size_t _index = std::string::npos) {
        return {nullptr, nullptr, &_array, _index};
    }

    std::string Text() const {
        if (owner) return fmt::format("member '{}' of {}", EscapedText(*member), EscapedText(owner->name));
        const std::string items = "array " + array->itemType.Describe() + "[]";
        return index == std::string::npos ? items : fmt::format("item {} of {}", index, items);
    }
};

class StreamWriter {
public:
    std::vector<std::uint8_t> Run(const Value& _root) {
        sink.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        sink.I32(1);   // the root's id: the first one handed out below
        sink.I32(-1);  // no header objects
        sink.I32(1);   // format version 1.0
        sink.I32(0);
        if (const StringPtr text = _root.AsString()) {
            WriteString(text);
        } else if (_root.AsClass() || _root.AsArray()) {
            Reference(_root);
        } else {
            throw StreamError{fmt::format("the root must be a class, an array or a string, not {}", _root.Describe())};
        }
        while (!pending.empty()) {
            const auto [object, id] = pending.front();
            pending.pop_front();
            if (const ClassPtr instance = object.AsClass()) WriteClass(*instance, id);
            else WriteArray(*object.AsArray(), id);
        }
        sink.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(bytes);
    }

private:
    std::int32_t NewId() {
        if (nextId == std::numeric_limits<std::int32_t>::max()) throw StreamError{"the graph has more objects than ids"};
        return nextId++;
    }

    // The id of a class or array object, queueing its record the first time it is reached.
    std::int32_t Reference(const Value& _object) {
        const void* address = _object.AsClass() ? static_cast<const void*>(_object.AsClass().get())
                                                : static_cast<const void*>(_object.AsArray().get());
        const auto [entry, isNew] = ids.try_emplace(address, 0);
        if (isNew) {
            entry->second = NewId();
            pending.emplace_back(_object, entry->second);
        }
        return entry->second;
    }

    void WriteString(const StringPtr& _text) {
        const auto [entry, isNew] = ids.try_emplace(_text.get(), 0);
        if (!isNew) {
            sink.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
            sink.I32(entry->second);
            return;
        }
        entry->second = NewId();
        sink.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        sink.I32(entry->second);
        sink.String(*_text);
    }

    std::int32_t LibraryId(const std::string& _name) {
        const auto [entry, isNew] = libraries.try_emplace(_name, 0);
        if (isNew) {
            entry->second = NewId();
            sink.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
            sink.I32(entry->second);
            sink.String(_name);
        }
        return entry->second;
    }

    // Emits the BinaryLibrary record a type needs before the record that uses it.
    void PrepareLibrary(const TypeInfo& _type) {
        if (_type.binaryType == BinaryType::Class) LibraryId(_type.libraryName);
    }

    static void CheckType(const TypeInfo& _type, const Site& _site) {
        const bool needsPrimitive =
            _type.binaryType == BinaryType::Primitive || _type.binaryType == BinaryType::PrimitiveArray;
        if (needsPrimitive && !IsValuePrimitive(_type.primitiveType)) {
            throw StreamError{fmt::format("{} is declared with primitive type {}, which cannot hold a value",
                                          _site.Text(), static_cast<int>(_type.primitiveType))};
        }
        if (static_cast<std::uint8_t>(_type.binaryType) > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            throw StreamError{fmt::format("{} has binary type {}, which the format does not know", _site.Text(),
                                          static_cast<int>(_type.binaryType))};
        }
    }

    void WriteAdditionalInfo(const TypeInfo& _type) {
        switch (_type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: sink.U8(static_cast<std::uint8_t>(_type.primitiveType)); break;
            case BinaryType::SystemClass: sink.String(_type.className); break;
            case BinaryType::Class:
                sink.String(_type.className);
                sink.I32(LibraryId(_type.libraryName));
                break;
            default: break;
        }
    }

    template <class Describe>
    static std::int32_t Count(std::size_t _count, Describe _owner) {
        if (_count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw StreamError{fmt::format("{} holds more entries than the format can count", _owner())};
        }
        return static_cast<std::int32_t>(_count);
    }

    // A member or item that is not a raw primitive: null, a boxed primitive, a string or a reference.
    void WriteValue(const Value& _value, const TypeInfo& _type, const Site& _site) {
        if (!Fits(_value, _type)) {
            throw StreamError{fmt::format("{} holds {}, which does not fit its type {}", _site.Text(), _value.Describe(),
                                          _type.Describe())};
        }
        if (_type.binaryType == BinaryType::Primitive) {
            sink.PrimitiveValue(*_value.AsPrimitive());
        } else if (_value.IsNull()) {
            sink.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (const Primitive* primitive = _value.AsPrimitive()) {
            sink.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
            sink.U8(static_cast<std::uint8_t>(PrimitiveTypeOf(*primitive)));
            sink.PrimitiveValue(*primitive);
        } else if (const StringPtr text = _value.AsString()) {
            WriteString(text);
        } else if (const ClassPtr object = _value.AsClass();
                   object && object->Layout().valueType && _type.binaryType != BinaryType::Object) {
            WriteNested(*object, _site);
        } else {
            // A reference type, or a value type boxed in an Object slot: a record of its own, later.
            sink.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
            sink.I32(Reference(_value));
        }
    }

    // A value type held by its own type: its record goes right here, under an id nothing refers to
    // (negative, as .NET numbers them).
    void WriteNested(const ClassObject& _object, const Site& _site) {
        if (nesting == MaxNesting) {
            throw StreamError{fmt::format("{} nests value types more than {} deep", _site.Text(), MaxNesting)};
        }
        ++nesting;
        WriteClass(_object, -NewId());
        --nesting;
    }

    std::int32_t FindMetadata(const ClassLayout& _layout) const {
        if (const auto byAddress = metadataByAddress.find(&_layout); byAddress != metadataByAddress.end()) {
            return byAddress->second;
        }
        const auto [first, last] = metadataByName.equal_range(_layout.name);
        for (auto it = first; it != last; ++it) {
            if (*it->second.first == _layout) return it->second.second;
        }
        return 0;
    }

    void WriteClass(const ClassObject& _object, std::int32_t _id) {
        const ClassLayout& layout = _object.Layout();
        const std::int32_t metadataId = FindMetadata(layout);
        if (metadataId != 0) {
            metadataByAddress.emplace(&layout, metadataId);
            sink.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            sink.I32(_id);
            sink.I32(metadataId);
        } else {
            WriteClassHeader(layout, _id);
        }
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            WriteValue(_object.Values()[i], layout.members[i].type, Site::Member(layout, layout.members[i]));
        }
    }

    void WriteClassHeader(const ClassLayout& _layout, std::int32_t _id) {
        std::int32_t libraryId = 0;
        if (_layout.library) libraryId = LibraryId(*_layout.library);
        for (const MemberInfo& member : _layout.members) {
            CheckType(member.type, Site::Member(_layout, member));
            PrepareLibrary(member.type);
        }
        sink.U8(static_cast<std::uint8_t>(_layout.library ? RecordType::ClassWithMembersAndTypes
                                                          : RecordType::SystemClassWithMembersAndTypes));
        sink.I32(_id);
        sink.String(_layout.name);
        sink.I32(Count(_layout.members.size(), [&] { return _layout.name; }));
        for (const MemberInfo& member : _layout.members) sink.String(member.name);
        for (const MemberInfo& member : _layout.members) sink.U8(static_cast<std::uint8_t>(member.type.binaryType));
        for (const MemberInfo& member : _layout.members) WriteAdditionalInfo(member.type);
        if (_layout.library) sink.I32(libraryId);
        metadataByAddress.emplace(&_layout, _id);
        metadataByName.emplace(_layout.name, std::make_pair(&_layout, _id));
    }

    static void CheckShape(const ArrayObject& _array) {
        const auto fail = [&](std::string_view _why) {
            throw StreamError{fmt::format("{}: {}", Site::Items(_array).Text(), _why)};
        };
        switch (_array.form) {
            case ArrayForm::SinglePrimitive:
                if (_array.itemType.binaryType != BinaryType::Primitive) fail("a primitive array needs a primitive item type");
                break;
            case ArrayForm::SingleObject:
                if (_array.itemType != TypeInfo::OfObject()) fail("an object array's items must be typed Object");
                break;
            case ArrayForm::SingleString:
                if (_array.itemType != TypeInfo::OfString()) fail("a string array's items must be typed String");
                break;
            case ArrayForm::Binary: break;
        }
        if (_array.form != ArrayForm::Binary) {
            if (!_array.lengths.empty() || !_array.lowerBounds.empty() || _array.binaryType != BinaryArrayType::Single) {
                fail("only the Binary form carries a shape, lengths and lower bounds");
            }
            return;
        }
        const std::size_t rank = _array.lengths.size();
        const BinaryArrayType shape = _array.binaryType;
        if (static_cast<std::uint8_t>(shape) > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            fail("unknown array shape");
        }
        const bool oneDimension = shape != BinaryArrayType::Rectangular && shape != BinaryArrayType::RectangularOffset;
        if (rank == 0 || rank > MaxRank || (oneDimension && rank != 1)) fail(fmt::format("an array of rank {} for this shape", rank));
        if (_array.lowerBounds.size() != (HasLowerBounds(shape) ? rank : 0)) fail("lower bounds do not match the shape");
        std::size_t total = 1;
        for (const std::int32_t length : _array.lengths) {
            if (length < 0) fail("a negative length");
            total *= static_cast<std::size_t>(length);
            if (total > _array.items.size()) break;
        }
        if (total != _array.items.size()) fail(fmt::format("lengths give {} items but it holds {}", total, _array.items.size()));
    }

    void WriteArray(const ArrayObject& _array, std::int32_t _id) {
        CheckShape(_array);
        CheckType(_array.itemType, Site::Items(_array));
        PrepareLibrary(_array.itemType);
        const std::int32_t count = Count(_array.items.size(), [&] { return Site::Items(_array).Text(); });
        switch (_array.form) {
            case ArrayForm::SinglePrimitive:
                sink.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
                sink.I32(_id);
                sink.I32(count);
                sink.U8(static_cast<std::uint8_t>(_array.itemType.primitiveType));
                break;
            case ArrayForm::SingleObject:
            case ArrayForm::SingleString:
                sink.U8(static_cast<std::uint8_t>(_array.form == ArrayForm::SingleObject ? RecordType::ArraySingleObject
                                                                                         : RecordType::ArraySingleString));
                sink.I32(_id);
                sink.I32(count);
                break;
            case ArrayForm::Binary:
                sink.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
                sink.I32(_id);
                sink.U8(static_cast<std::uint8_t>(_array.binaryType));
                sink.I32(static_cast<std::int32_t>(_array.lengths.size()));
                for (const std::int32_t length : _array.lengths) sink.I32(length);
                for (const std::int32_t bound : _array.lowerBounds) sink.I32(bound);
                sink.U8(static_cast<std::uint8_t>(_array.itemType.binaryType));
                WriteAdditionalInfo(_array.itemType);
                break;
        }
        WriteItems(_array);
    }

    void WriteItems(const ArrayObject& _array) {
        const bool raw = _array.itemType.binaryType == BinaryType::Primitive;
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < _array.items.size(); ++i) {
            const Value& item = _array.items[i];
            if (!raw && item.IsNull()) {
                ++nulls;
                continue;
            }
            WriteNullRun(nulls);
            nulls = 0;
            WriteValue(item, _array.itemType, Site::Items(_array, i));
        }
        WriteNullRun(nulls);
    }

    void WriteNullRun(std::size_t _count) {
        if (_count == 0) return;
        if (_count == 1) {
            sink.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (_count < 256) {
            sink.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            sink.U8(static_cast<std::uint8_t>(_count));
        } else {
            sink.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            sink.I32(static_cast<std::int32_t>(_count));
        }
    }

    std::vector<std::uint8_t> bytes;
    wire::ByteSink sink{bytes};
    std::int32_t nextId = 1;
    int nesting = 0;
    std::unordered_map<const void*, std::int32_t> ids;
    std::deque<std::pair<Value, std::int32_t>> pending;
    std::unordered_map<std::string, std::int32_t> libraries;
    std::unordered_map<const ClassLayout*, std::int32_t> metadataByAddress;
    std::unordered_multimap<std::string, std::pair<const ClassLayout*, std::int32_t>> metadataByName;
};

}  // namespace

Expected<std::vector<std::uint8_t>> Write(const Value& _root) {
    try {
        return StreamWriter().Run(_root);
    } catch (const StreamError& _error) {
        return DataError{"cannot write NRBF: " + _error.message};
    }
}

}  // namespace engine::nrbf
