// libFuzzer entry for the whole save loader: the input is the Base64 text a save is stored as,
// decoded, read as NRBF and turned into the save record. Inputs that are not Base64 go to the
// reader as raw bytes, so mutations that break the text still reach the record mapping.
//
// Besides "no crash, no leak, no undefined behaviour, no hang" it traps when a record that was
// read cannot be written, or does not read back and write again to the same bytes.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/serialization/Base64.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SaveLoadManagerBinaryForm.h"

using game::SaveLoadManager;
using game::Utilities;

// libFuzzer's entry point, called once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
    const std::string_view text(reinterpret_cast<const char*>(_data), _size);
    const bool isBase64 = engine::Base64Decode(text).HasValue();
    const auto record =
        isBase64 ? SaveLoadManager::Decode(text) : Utilities::ByteArrayToObject<SaveLoadManager>(std::span(_data, _size));
    if (!record) return 0;

    const auto once = Utilities::ObjectToByteArray(*record);
    if (!once) __builtin_trap();
    const auto again = Utilities::ByteArrayToObject<SaveLoadManager>(*once);
    if (!again) __builtin_trap();
    const auto twice = Utilities::ObjectToByteArray(*again);
    if (!twice || *twice != *once) __builtin_trap();
    return 0;
}
