// libFuzzer entry for the save loader's first two steps: the input is the Base64 text a save is
// stored as, decoded and handed to the NRBF reader. Inputs that are not Base64 go to the reader
// as raw bytes, so mutations that break the text still exercise the reader.
//
// Besides "no crash, no leak, no undefined behaviour" it checks two properties and traps when
// one fails: Base64 text that decodes is exactly what encoding its bytes gives back, and any
// graph the reader accepts can be written, read and written again to the same bytes.
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfCollections.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

using namespace engine::nrbf;

namespace {

// Runs every decoder and accessor on every object of the graph once.
void ExerciseAccessors(const Value& _root) {
    std::vector<Value> pending{_root};
    std::unordered_set<const void*> seen;
    while (!pending.empty()) {
        const Value value = pending.back();
        pending.pop_back();
        if (const ClassPtr object = value.AsClass()) {
            if (!seen.insert(object.get()).second) continue;
            (void)ReadEnum(value);
            (void)ReadList(value);
            (void)ReadDictionary(value);
            (void)ReadBitArray(value);
            for (const MemberInfo& member : object->Layout().members) {
                (void)object->GetInt32(member.name);
                (void)object->GetObject(member.name);
            }
            pending.insert(pending.end(), object->Values().begin(), object->Values().end());
        } else if (const ArrayPtr array = value.AsArray()) {
            if (!seen.insert(array.get()).second) continue;
            pending.insert(pending.end(), array->items.begin(), array->items.end());
        }
    }
}

}  // namespace

// libFuzzer's entry point, called once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
    const std::string_view text(reinterpret_cast<const char*>(_data), _size);
    const auto decoded = engine::Base64Decode(text);
    if (decoded && engine::Base64Encode(*decoded) != text) __builtin_trap();
    const std::span<const std::uint8_t> stream = decoded ? std::span<const std::uint8_t>(*decoded) : std::span(_data, _size);

    const auto graph = Read(stream);
    if (!graph) return 0;
    ExerciseAccessors(*graph);
    const auto once = Write(*graph);
    if (!once) __builtin_trap();
    const auto again = Read(*once);
    if (!again) __builtin_trap();
    const auto twice = Write(*again);
    if (!twice || *twice != *once) __builtin_trap();
    return 0;
}
