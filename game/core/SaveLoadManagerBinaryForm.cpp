#include "game/core/SaveLoadManagerBinaryForm.h"

#include <fmt/format.h>

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EscapedText.h"
#include "engine/serialization/NrbfCollections.h"
#include "game/core/AcquiredStats.h"
#include "game/core/GameEnums.h"
#include "game/core/ObjectiveManager.h"
#include "game/core/OrderedMap.h"

namespace game {

namespace {

using namespace engine::nrbf;
using engine::DataError;
using engine::Expected;

// The class name each saved class and enumeration has in the stream.
template <class T>
struct SavedName;
template <>
struct SavedName<SaveLoadManager> {
    static constexpr std::string_view Name = BinaryForm<SaveLoadManager>::ClassName;
};
template <>
struct SavedName<PlayerManager> {
    static constexpr std::string_view Name = "PlayerManager";
};
template <>
struct SavedName<AcquiredStats> {
    static constexpr std::string_view Name = "AcquiredStats";
};
template <>
struct SavedName<ObjectiveManager> {
    static constexpr std::string_view Name = "ObjectiveManager";
};
template <>
struct SavedName<GiftSpawner> {
    static constexpr std::string_view Name = "GiftSpawner";
};
template <>
struct SavedName<Alien> {
    static constexpr std::string_view Name = "Alien";
};
template <>
struct SavedName<ChipType> {
    static constexpr std::string_view Name = "ChipType";
};
template <>
struct SavedName<ModType> {
    static constexpr std::string_view Name = "ModType";
};

template <class T>
concept SavedClass = !std::is_enum_v<T> && requires { SavedName<T>::Name; };
template <class T>
concept SavedEnum = std::is_enum_v<T> && requires { SavedName<T>::Name; };

const std::string& Library() {
    static const std::string library(SaveLoadManager::LibraryName);
    return library;
}

// Built once: formatting the collections' class names is most of what building them costs.
template <SavedEnum E>
const ItemType& EnumItem() {
    static const ItemType item = ItemType::OfEnum(std::string(SavedName<E>::Name), Library());
    return item;
}

const ItemType& Int32Item() {
    static const ItemType item = ItemType::OfPrimitive(PrimitiveType::Int32);
    return item;
}

template <SavedEnum E>
const std::string& ListName() {
    static const std::string name = ListClassName(EnumItem<E>());
    return name;
}

template <SavedEnum K>
const std::string& DictionaryName() {
    static const std::string name = DictionaryClassName(EnumItem<K>(), Int32Item());
    return name;
}

// Enum objects of one enumeration share their layout, so making one costs one allocation.
template <SavedEnum E>
Value EnumObject(E _value) {
    static const auto layout = std::make_shared<ClassLayout>(ClassLayout{
        std::string(SavedName<E>::Name), Library(), {MemberInfo{"value__", TypeInfo::OfPrimitive(PrimitiveType::Int32)}}, true});
    return Value(std::make_shared<ClassObject>(layout, std::vector<Value>{Value(static_cast<std::int32_t>(_value))}));
}

template <std::size_t N>
std::vector<bool> BitsOf(const std::bitset<N>& _bits) {
    std::vector<bool> bits(N);
    for (std::size_t i = 0; i < N; ++i) bits[i] = _bits[i];
    return bits;
}

// --- Writing ------------------------------------------------------------------------------

// Notes each member's name and stream type, in order: the layout every record of a class shares.
class LayoutWriter {
public:
    explicit LayoutWriter(std::vector<MemberInfo>& _members) : members(_members) {}

    template <PrimitiveAlternative T>
    void operator()(std::string_view _name, const T&) {
        Note(_name, TypeInfo::OfPrimitive(PrimitiveTypeFor<T>()));
    }
    template <SavedEnum E>
    void operator()(std::string_view _name, const std::vector<E>&) {
        Note(_name, TypeInfo::OfSystemClass(ListName<E>()));
    }
    template <SavedEnum K>
    void operator()(std::string_view _name, const OrderedMap<K, std::int32_t>&) {
        Note(_name, TypeInfo::OfSystemClass(DictionaryName<K>()));
    }
    template <std::size_t N>
    void operator()(std::string_view _name, const std::bitset<N>&) {
        Note(_name, TypeInfo::OfSystemClass(std::string(BitArrayClassName)));
    }
    template <SavedClass T>
    void operator()(std::string_view _name, const T&) {
        Note(_name, TypeInfo::OfClass(std::string(SavedName<T>::Name), Library()));
    }
    template <SavedClass T>
    void operator()(std::string_view _name, const std::optional<T>&) {
        Note(_name, TypeInfo::OfClass(std::string(SavedName<T>::Name), Library()));
    }

private:
    void Note(std::string_view _name, TypeInfo _type) { members.push_back(MemberInfo{std::string(_name), std::move(_type)}); }

    std::vector<MemberInfo>& members;
};

// The layout of a saved class, noted from the first record written. Member types follow from the
// members' C++ types alone, so every record of the class shares it, and writing one costs no more
// than its values.
template <SavedClass T>
const std::shared_ptr<ClassLayout>& LayoutOf(const T& _first) {
    static const std::shared_ptr<ClassLayout> layout = [&] {
        auto noted = std::make_shared<ClassLayout>(ClassLayout{std::string(SavedName<T>::Name), Library(), {}});
        T::VisitPersisted(_first, LayoutWriter(noted->members));
        return noted;
    }();
    return layout;
}

template <SavedClass T>
ClassPtr BuildObject(const T& _value);

// Turns each member it is shown into its stream value, in order.
class ValueWriter {
public:
    explicit ValueWriter(std::vector<Value>& _values) : values(_values) {}

    template <PrimitiveAlternative T>
    void operator()(std::string_view, const T& _value) {
        values.emplace_back(_value);
    }
    template <SavedEnum E>
    void operator()(std::string_view, const std::vector<E>& _list) {
        std::vector<Value> items;
        items.reserve(_list.size());
        for (const E item : _list) items.push_back(EnumObject(item));
        values.emplace_back(MakeList(EnumItem<E>(), std::move(items)));
    }
    template <SavedEnum K>
    void operator()(std::string_view, const OrderedMap<K, std::int32_t>& _map) {
        std::vector<std::pair<Value, Value>> pairs;
        pairs.reserve(_map.size());
        for (const auto& [key, value] : _map) pairs.emplace_back(EnumObject(key), Value(value));
        values.emplace_back(MakeDictionary(EnumItem<K>(), Int32Item(), std::move(pairs)));
    }
    template <std::size_t N>
    void operator()(std::string_view, const std::bitset<N>& _bits) {
        values.emplace_back(MakeBitArray(BitsOf(_bits)));
    }
    template <SavedClass T>
    void operator()(std::string_view, const T& _nested) {
        values.emplace_back(BuildObject(_nested));
    }
    template <SavedClass T>
    void operator()(std::string_view, const std::optional<T>& _nested) {
        values.push_back(_nested ? Value(BuildObject(*_nested)) : Value());
    }

private:
    std::vector<Value>& values;
};

template <SavedClass T>
ClassPtr BuildObject(const T& _value) {
    const std::shared_ptr<ClassLayout>& layout = LayoutOf(_value);
    std::vector<Value> values;
    values.reserve(layout->members.size());
    T::VisitPersisted(_value, ValueWriter(values));
    return std::make_shared<ClassObject>(layout, std::move(values));
}

// --- Reading ------------------------------------------------------------------------------
// Reading checks the shape of the record: every member there, of its type and class. Whether the
// values make sense together is checked when a load puts them in place (MendImpossibleValues), so
// an enum value outside its enumeration or a slot outside its range is read as it is stored.

template <SavedEnum E>
Expected<E> ReadEnumOf(const Value& _value) {
    const ClassPtr object = _value.AsClass();
    if (!object || object->Name() != SavedName<E>::Name) {
        return DataError{fmt::format("expected a value of {}, found {}", SavedName<E>::Name, _value.Describe())};
    }
    Expected<std::int32_t> number = ReadEnum(_value);
    if (!number) return number.Error();
    return static_cast<E>(*number);
}

// The class name with the version of the game's own library left out wherever it is named (in
// the type arguments of a collection): a save made by another build of the game names another one.
std::string WithoutGameVersion(std::string_view _className) {
    static const std::string prefix = [] {
        const std::string_view library = SaveLoadManager::LibraryName;
        return std::string(library.substr(0, library.find("Version=") + std::string_view("Version=").size()));
    }();
    std::string name(_className);
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at + prefix.size())) {
        const std::size_t versionStart = at + prefix.size();
        const std::size_t versionEnd = name.find_first_of(",]", versionStart);
        name.erase(versionStart, (versionEnd == std::string::npos ? name.size() : versionEnd) - versionStart);
    }
    return name;
}

// The member's object when it is a class of that name, the game library's version aside.
Expected<ClassPtr> ObjectNamed(const ClassObject& _owner, std::string_view _name, std::string_view _className) {
    Expected<ClassPtr> object = _owner.GetObject(_name);
    if (!object) return object.Error();
    if (!*object || ((*object)->Name() != _className && WithoutGameVersion((*object)->Name()) != WithoutGameVersion(_className))) {
        const Value* found = _owner.Find(_name);
        return DataError{fmt::format("expected {}, found {}", _className, found ? found->Describe() : "nothing")};
    }
    return object;
}

template <SavedClass T>
Expected<T> ExtractObject(const ClassObject& _object, const std::string& _path);

// Reads each member it is shown from one class record; the first failure is kept, naming the
// member by its path from the root, and the rest are skipped.
class GraphReader {
public:
    GraphReader(const ClassObject& _object, const std::string& _path, std::optional<DataError>& _error)
        : object(_object), path(_path), error(_error) {}

    template <PrimitiveAlternative T>
    void operator()(std::string_view _name, T& _out) {
        if (error) return;
        Expected<T> value = object.Get<T>(_name);
        if (!value) return Fail(_name, value.Error());
        _out = *value;
    }
    template <SavedEnum E>
    void operator()(std::string_view _name, std::vector<E>& _out) {
        if (error) return;
        if (IsNull(_name)) return _out.clear();
        Expected<ClassPtr> list = ObjectNamed(object, _name, ListName<E>());
        if (!list) return Fail(_name, list.Error());
        Expected<std::vector<Value>> items = ReadList(Value(*list));
        if (!items) return Fail(_name, items.Error());
        std::vector<E> values;
        values.reserve(items->size());
        for (const Value& item : *items) {
            Expected<E> value = ReadEnumOf<E>(item);
            if (!value) return Fail(_name, value.Error());
            values.push_back(*value);
        }
        _out = std::move(values);
    }
    template <SavedEnum K>
    void operator()(std::string_view _name, OrderedMap<K, std::int32_t>& _out) {
        if (error) return;
        if (IsNull(_name)) {
            _out = {};
            return;
        }
        Expected<ClassPtr> dictionary = ObjectNamed(object, _name, DictionaryName<K>());
        if (!dictionary) return Fail(_name, dictionary.Error());
        Expected<std::vector<std::pair<Value, Value>>> pairs = ReadDictionary(Value(*dictionary));
        if (!pairs) return Fail(_name, pairs.Error());
        OrderedMap<K, std::int32_t> map;
        for (const auto& [storedKey, storedValue] : *pairs) {
            Expected<K> key = ReadEnumOf<K>(storedKey);
            if (!key) return Fail(_name, key.Error());
            const std::int32_t* value = storedValue.template As<std::int32_t>();
            if (!value) return Fail(_name, DataError{fmt::format("a value is {}, not Int32", storedValue.Describe())});
            if (map.Contains(*key)) return Fail(_name, DataError{fmt::format("key {} comes twice", static_cast<int>(*key))});
            map[*key] = *value;
        }
        _out = std::move(map);
    }
    template <std::size_t N>
    void operator()(std::string_view _name, std::bitset<N>& _out) {
        if (error) return;
        if (IsNull(_name)) {
            _out.reset();
            return;
        }
        Expected<ClassPtr> bitArray = ObjectNamed(object, _name, BitArrayClassName);
        if (!bitArray) return Fail(_name, bitArray.Error());
        Expected<std::vector<bool>> bits = ReadBitArray(Value(*bitArray));
        if (!bits) return Fail(_name, bits.Error());
        if (bits->size() != N) return Fail(_name, DataError{fmt::format("holds {} bits, not {}", bits->size(), N)});
        std::bitset<N> read;
        for (std::size_t i = 0; i < N; ++i) read[i] = (*bits)[i];
        _out = read;
    }
    template <SavedClass T>
    void operator()(std::string_view _name, T& _out) {
        if (error) return;
        Expected<ClassPtr> nested = ObjectNamed(object, _name, SavedName<T>::Name);
        if (!nested) return Fail(_name, nested.Error());
        Expected<T> value = ExtractObject<T>(**nested, MemberPath(_name));
        if (!value) {
            error = value.Error();
            return;
        }
        _out = std::move(*value);
    }
    template <SavedClass T>
    void operator()(std::string_view _name, std::optional<T>& _out) {
        if (error) return;
        if (IsNull(_name)) {
            _out.reset();
            return;
        }
        T value;
        (*this)(_name, value);
        if (!error) _out = std::move(value);
    }

private:
    // A collection or nested object stored as null: a collection then reads as empty (as another
    // writer may store one that was never filled), an optional object as none.
    bool IsNull(std::string_view _name) const {
        const Value* stored = object.Find(_name);
        return stored && stored->IsNull();
    }
    std::string MemberPath(std::string_view _name) const { return fmt::format("{}.{}", path, _name); }
    void Fail(std::string_view _name, const DataError& _cause) {
        error = DataError{fmt::format("{}: {}", MemberPath(_name), _cause.message)};
    }

    const ClassObject& object;
    const std::string& path;
    std::optional<DataError>& error;
};

template <SavedClass T>
Expected<T> ExtractObject(const ClassObject& _object, const std::string& _path) {
    T value;
    std::optional<DataError> error;
    T::VisitPersisted(value, GraphReader(_object, _path, error));
    if (error) return *error;
    return value;
}

}  // namespace

ClassPtr BinaryForm<SaveLoadManager>::ToGraph(const SaveLoadManager& _record) { return BuildObject(_record); }

Expected<SaveLoadManager> BinaryForm<SaveLoadManager>::FromGraph(const ClassObject& _root) {
    if (_root.Name() != ClassName) return DataError{fmt::format("the root is class {}, not {}", engine::EscapedText(_root.Name()), ClassName)};
    return ExtractObject<SaveLoadManager>(_root, std::string(ClassName));
}

}  // namespace game
