#include "engine/serialization/NrbfReader.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfWire.h"

namespace engine::nrbf {

namespace {

using wire::StreamError;

constexpr std::int32_t MaxRank = 32;

// A member or item as read: null, a primitive, or the id of an object record (read earlier,
// nested, or still to come).
using RawValue = std::variant<std::monostate, Primitive, std::int32_t>;

// An object record whose references are not followed yet.
struct RawObject {
    enum class Kind : std::uint8_t { Class, Array, String };
    RawObject(Kind _kind, std::size_t _offset) : kind(_kind), offset(_offset) {}

    Kind kind;
    std::size_t offset;  // where the record starts, for messages
    std::shared_ptr<ClassLayout> layout;  // Class
    ArrayObject shape;                    // Array: everything but the items
    std::vector<RawValue> values;         // Class members or Array items
    StringPtr text;                       // String
};

// What one value record turned out to be: a value, or (inside arrays only) a run of nulls.
struct RecordValue {
    RawValue value;
    std::optional<std::size_t> nullRun;
};

bool IsObjectRecord(RecordType _type) {
    switch (_type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
    }
}

class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> _bytes, const ReadLimits& _limits)
        : in(_bytes), limits(_limits), itemsLeft(_limits.maxArrayItems) {}

    Value Run() {
        const std::int32_t rootId = ReadHeader();
        ReadRecords();
        if (!in.AtEnd()) in.Fail("bytes follow MessageEnd");
        if (!objects.contains(rootId)) {
            throw StreamError{fmt::format("the root object {} is not in the stream", rootId)};
        }
        return Resolve(rootId, 0);
    }

private:
    std::int32_t ReadHeader() {
        if (in.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            in.FailAt(0, "the stream does not start with a SerializedStreamHeader record");
        }
        const std::int32_t rootId = in.I32();
        in.I32();  // header id: only method calls use headers
        const std::size_t versionAt = in.Offset();
        const std::int32_t major = in.I32();
        const std::int32_t minor = in.I32();
        if (major != 1 || minor != 0) in.FailAt(versionAt, fmt::format("format version {}.{} is not 1.0", major, minor));
        return rootId;
    }

    void ReadRecords() {
        for (;;) {
            const std::size_t start = in.Offset();
            const auto type = static_cast<RecordType>(in.U8());
            if (type == RecordType::MessageEnd) return;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (IsObjectRecord(type)) {
                ReadObject(type, start, 0);
            } else {
                in.FailAt(start, fmt::format("record type {} cannot stand between objects", static_cast<int>(type)));
            }
        }
    }

    void ReadLibrary() {
        const std::size_t start = in.Offset();
        const std::int32_t id = in.I32();
        std::string name = in.String();
        if (!libraries.try_emplace(id, std::move(name)).second) in.FailAt(start, fmt::format("library id {} appears twice", id));
    }

    const std::string& LibraryName(std::int32_t _id, std::size_t _at) const {
        const auto found = libraries.find(_id);
        if (found == libraries.end()) in.FailAt(_at, fmt::format("library id {} has no BinaryLibrary record before it", _id));
        return found->second;
    }

    std::int32_t ReadObjectId() {
        const std::size_t at = in.Offset();
        const std::int32_t id = in.I32();
        if (id == 0) in.FailAt(at, "object id 0");
        if (!usedIds.insert(id).second) in.FailAt(at, fmt::format("object id {} appears twice", id));
        return id;
    }

    // Reads an object record whose type byte (at _start) is already read; returns its id.
    std::int32_t ReadObject(RecordType _type, std::size_t _start, int _depth) {
        if (_depth > limits.maxDepth) in.FailAt(_start, fmt::format("records nest more than {} deep", limits.maxDepth));
        switch (_type) {
            case RecordType::BinaryObjectString: {
                const std::int32_t id = ReadObjectId();
                RawObject text{RawObject::Kind::String, _start};
                text.text = std::make_shared<const std::string>(in.String());
                objects.emplace(id, std::move(text));
                return id;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ReadArray(_type, _start, _depth);
            default: return ReadClass(_type, _start, _depth);
        }
    }

    TypeInfo ReadAdditionalInfo(BinaryType _binaryType) {
        const std::size_t at = in.Offset();
        switch (_binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const auto primitive = static_cast<PrimitiveType>(in.U8());
                if (!IsValuePrimitive(primitive)) {
                    in.FailAt(at, fmt::format("primitive type {} cannot type a member or item", static_cast<int>(primitive)));
                }
                return _binaryType == BinaryType::Primitive ? TypeInfo::OfPrimitive(primitive)
                                                            : TypeInfo::OfPrimitiveArray(primitive);
            }
            case BinaryType::SystemClass: return TypeInfo::OfSystemClass(in.String());
            case BinaryType::Class: {
                std::string name = in.String();
                const std::size_t libraryAt = in.Offset();
                return TypeInfo::OfClass(std::move(name), LibraryName(in.I32(), libraryAt));
            }
            case BinaryType::String: return TypeInfo::OfString();
            case BinaryType::Object: return TypeInfo::OfObject();
            case BinaryType::ObjectArray: return TypeInfo::OfObjectArray();
            case BinaryType::StringArray: return TypeInfo::OfStringArray();
        }
        return TypeInfo::OfObject();
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t code = in.U8();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in.FailAt(in.Offset() - 1, fmt::format("binary type {} is not one the format knows", code));
        }
        return static_cast<BinaryType>(code);
    }

    // A count of things each at least one byte long, which therefore cannot exceed what is left.
    std::size_t ReadCount(std::string_view _what) {
        const std::size_t at = in.Offset();
        const std::int32_t count = in.I32();
        if (count < 0) in.FailAt(at, fmt::format("negative {}", _what));
        if (static_cast<std::size_t>(count) > in.Remaining()) {
            in.FailAt(at, fmt::format("{} {} is more than the {} bytes left", _what, count, in.Remaining()));
        }
        return static_cast<std::size_t>(count);
    }

    std::shared_ptr<ClassLayout> ReadLayout(RecordType _type, std::int32_t _id) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = in.String();
        const std::size_t count = ReadCount("member count");
        for (std::size_t i = 0; i < count; ++i) layout->members.push_back(MemberInfo{in.String(), TypeInfo::OfObject()});
        const bool typed =
            _type == RecordType::SystemClassWithMembersAndTypes || _type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            std::vector<BinaryType> binaryTypes(count);
            for (BinaryType& binaryType : binaryTypes) binaryType = ReadBinaryType();
            for (std::size_t i = 0; i < count; ++i) layout->members[i].type = ReadAdditionalInfo(binaryTypes[i]);
        }
        if (_type == RecordType::ClassWithMembers || _type == RecordType::ClassWithMembersAndTypes) {
            const std::size_t at = in.Offset();
            layout->library = LibraryName(in.I32(), at);
        }
        layouts.emplace(_id, layout);
        return layout;
    }

    std::int32_t ReadClass(RecordType _type, std::size_t _start, int _depth) {
        const std::int32_t id = ReadObjectId();
        std::shared_ptr<ClassLayout> layout;
        if (_type == RecordType::ClassWithId) {
            const std::size_t at = in.Offset();
            const std::int32_t metadataId = in.I32();
            const auto found = layouts.find(metadataId);
            if (found == layouts.end()) in.FailAt(at, fmt::format("ClassWithId refers to class record {}, not read before it", metadataId));
            layout = found->second;
        } else {
            layout = ReadLayout(_type, id);
        }
        // Only instances of value types stand nested in place (.NET refers to every other object).
        if (_depth > 0) layout->valueType = true;
        RawObject object{RawObject::Kind::Class, _start};
        object.values.reserve(layout->members.size());
        for (const MemberInfo& member : layout->members) object.values.push_back(ReadMemberValue(member.type, _depth));
        object.layout = std::move(layout);
        objects.emplace(id, std::move(object));
        return id;
    }

    [[noreturn]] void TooManyItems(std::size_t _at) const {
        in.FailAt(_at, fmt::format("arrays hold more than {} items in all", limits.maxArrayItems));
    }

    void SpendItems(std::size_t _count, std::size_t _at) {
        if (_count > itemsLeft) TooManyItems(_at);
        itemsLeft -= _count;
    }

    std::int32_t ReadArray(RecordType _type, std::size_t _start, int _depth) {
        const std::int32_t id = ReadObjectId();
        RawObject array{RawObject::Kind::Array, _start};
        ArrayObject& shape = array.shape;
        std::size_t count = 0;
        if (_type == RecordType::BinaryArray) {
            count = ReadBinaryArrayShape(shape);
        } else {
            const std::size_t at = in.Offset();
            const std::int32_t length = in.I32();
            if (length < 0) in.FailAt(at, "negative array length");
            count = static_cast<std::size_t>(length);
            SpendItems(count, at);
            if (_type == RecordType::ArraySinglePrimitive) {
                shape.form = ArrayForm::SinglePrimitive;
                shape.itemType = ReadAdditionalInfo(BinaryType::Primitive);
            } else if (_type == RecordType::ArraySingleString) {
                shape.form = ArrayForm::SingleString;
                shape.itemType = TypeInfo::OfString();
            } else {
                shape.form = ArrayForm::SingleObject;
                shape.itemType = TypeInfo::OfObject();
            }
        }
        ReadItems(array.values, count, shape.itemType, _depth);
        objects.emplace(id, std::move(array));
        return id;
    }

    // Everything of a BinaryArray record between its id and its items; returns the item count.
    std::size_t ReadBinaryArrayShape(ArrayObject& _shape) {
        _shape.form = ArrayForm::Binary;
        const std::size_t shapeAt = in.Offset();
        const std::uint8_t shapeCode = in.U8();
        if (shapeCode > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            in.FailAt(shapeAt, fmt::format("array shape {} is not one the format knows", shapeCode));
        }
        _shape.binaryType = static_cast<BinaryArrayType>(shapeCode);
        const std::size_t rankAt = in.Offset();
        const std::int32_t rank = in.I32();
        const bool oneDimension =
            _shape.binaryType != BinaryArrayType::Rectangular && _shape.binaryType != BinaryArrayType::RectangularOffset;
        if (rank < 1 || rank > MaxRank || (oneDimension && rank != 1)) {
            in.FailAt(rankAt, fmt::format("rank {} for array shape {}", rank, shapeCode));
        }
        std::size_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::size_t at = in.Offset();
            const std::int32_t length = in.I32();
            if (length < 0) in.FailAt(at, "negative array length");
            _shape.lengths.push_back(length);
            if (count != 0 && static_cast<std::size_t>(length) > itemsLeft / count) TooManyItems(at);
            count *= static_cast<std::size_t>(length);
        }
        if (HasLowerBounds(_shape.binaryType)) {
            for (std::int32_t i = 0; i < rank; ++i) _shape.lowerBounds.push_back(in.I32());
        }
        _shape.itemType = ReadAdditionalInfo(ReadBinaryType());
        SpendItems(count, rankAt);
        return count;
    }

    void ReadItems(std::vector<RawValue>& _items, std::size_t _count, const TypeInfo& _type, int _depth) {
        if (_type.binaryType == BinaryType::Primitive) {
            // Every raw primitive takes at least one byte.
            if (_count > in.Remaining()) in.Fail(fmt::format("{} items cannot fit in the {} bytes left", _count, in.Remaining()));
            _items.reserve(_count);
            for (std::size_t i = 0; i < _count; ++i) _items.emplace_back(in.PrimitiveValue(_type.primitiveType));
            return;
        }
        _items.reserve(std::min(_count, in.Remaining()));
        while (_items.size() < _count) {
            const std::size_t at = in.Offset();
            RecordValue item = ReadRecordValue(_depth, true);
            if (!item.nullRun) {
                _items.push_back(std::move(item.value));
            } else if (*item.nullRun > _count - _items.size()) {
                in.FailAt(at, fmt::format("a run of {} nulls passes the end of the array", *item.nullRun));
            } else {
                _items.resize(_items.size() + *item.nullRun);
            }
        }
    }

    RawValue ReadMemberValue(const TypeInfo& _type, int _depth) {
        if (_type.binaryType == BinaryType::Primitive) return in.PrimitiveValue(_type.primitiveType);
        return ReadRecordValue(_depth, false).value;
    }

    // One value written as a record: null, a reference, a typed primitive, or an object record nested in place.
    RecordValue ReadRecordValue(int _depth, bool _inArray) {
        while (in.PeekU8() == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            in.U8();
            ReadLibrary();
        }
        const std::size_t start = in.Offset();
        const auto type = static_cast<RecordType>(in.U8());
        switch (type) {
            case RecordType::ObjectNull: return {};
            case RecordType::MemberReference: {
                const std::int32_t id = in.I32();
                if (id == 0) in.FailAt(start, "reference to object id 0");
                return {RawValue(std::in_place_type<std::int32_t>, id), std::nullopt};
            }
            case RecordType::MemberPrimitiveTyped: {
                const TypeInfo typed = ReadAdditionalInfo(BinaryType::Primitive);
                return {in.PrimitiveValue(typed.primitiveType), std::nullopt};
            }
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!_inArray) in.FailAt(start, "a run of nulls outside an array");
                if (type == RecordType::ObjectNullMultiple256) return {{}, in.U8()};
                const std::int32_t count = in.I32();
                if (count <= 0) in.FailAt(start, fmt::format("a run of {} nulls", count));
                return {{}, static_cast<std::size_t>(count)};
            }
            default: break;
        }
        if (!IsObjectRecord(type)) in.FailAt(start, fmt::format("record type {} cannot hold a value", static_cast<int>(type)));
        return {RawValue(std::in_place_type<std::int32_t>, ReadObject(type, start, _depth + 1)), std::nullopt};
    }

    [[noreturn]] void FailObject(const RawObject& _object, std::string_view _what) const {
        throw StreamError{fmt::format("{} (record at byte {})", _what, _object.offset)};
    }

    Value ResolveRaw(const RawValue& _raw, int _depth) {
        if (const Primitive* primitive = std::get_if<Primitive>(&_raw)) return Value(*primitive);
        if (const std::int32_t* id = std::get_if<std::int32_t>(&_raw)) return Resolve(*id, _depth + 1);
        return Value();
    }

    // The value of object _id with every reference below it followed, each object built once.
    Value Resolve(std::int32_t _id, int _depth) {
        if (const auto done = resolved.find(_id); done != resolved.end()) return done->second;
        const auto found = objects.find(_id);
        if (found == objects.end()) throw StreamError{fmt::format("a reference to object {}, which the stream does not hold", _id)};
        const RawObject& object = found->second;
        if (_depth > limits.maxDepth) FailObject(object, fmt::format("references nest more than {} deep", limits.maxDepth));
        if (!active.insert(_id).second) FailObject(object, fmt::format("object {} refers back to itself", _id));

        Value value;
        switch (object.kind) {
            case RawObject::Kind::String: value = Value(object.text); break;
            case RawObject::Kind::Class: {
                std::vector<Value> members;
                members.reserve(object.values.size());
                for (std::size_t i = 0; i < object.values.size(); ++i) {
                    members.push_back(ResolveRaw(object.values[i], _depth));
                    const MemberInfo& member = object.layout->members[i];
                    if (!Fits(members.back(), member.type)) {
                        FailObject(object, fmt::format("member '{}' of {} holds {}, which does not fit its type {}",
                                                       EscapedText(member.name), EscapedText(object.layout->name), members.back().Describe(), member.type.Describe()));
                    }
                }
                value = Value(std::make_shared<ClassObject>(object.layout, std::move(members)));
                break;
            }
            case RawObject::Kind::Array: {
                auto array = std::make_shared<ArrayObject>(object.shape);
                array->items.reserve(object.values.size());
                for (std::size_t i = 0; i < object.values.size(); ++i) {
                    array->items.push_back(ResolveRaw(object.values[i], _depth));
                    if (!Fits(array->items.back(), array->itemType)) {
                        FailObject(object, fmt::format("item {} of an array of {} holds {}", i, array->itemType.Describe(),
                                                       array->items.back().Describe()));
                    }
                }
                value = Value(std::move(array));
                break;
            }
        }
        active.erase(_id);
        objects.erase(found);
        resolved.emplace(_id, value);
        return value;
    }

    wire::ByteSource in;
    ReadLimits limits;
    std::size_t itemsLeft;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::unordered_map<std::int32_t, std::shared_ptr<ClassLayout>> layouts;
    std::unordered_set<std::int32_t> usedIds;
    std::unordered_map<std::int32_t, RawObject> objects;
    std::unordered_map<std::int32_t, Value> resolved;
    std::unordered_set<std::int32_t> active;
};

}  // namespace

Expected<Value> Read(std::span<const std::uint8_t> _bytes, const ReadLimits& _limits) {
    try {
        return StreamReader(_bytes, _limits).Run();
    } catch (const StreamError& _error) {
        return DataError{"bad NRBF stream: " + _error.message};
    } catch (const std::bad_alloc&) {
        return DataError{"bad NRBF stream: out of memory while reading it"};
    }
}

Expected<ClassPtr> ReadClass(std::span<const std::uint8_t> _bytes, std::string_view _className, const ReadLimits& _limits) {
    Expected<Value> root = Read(_bytes, _limits);
    if (!root) return root.Error();
    ClassPtr object = root->AsClass();
    if (!object || object->Name() != _className) {
        return DataError{fmt::format("the stream's root is {}, not class {}", root->Describe(), _className)};
    }
    return object;
}

}  // namespace engine::nrbf
