#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialization/Expected.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// How the save's text lies in the key-value store: cut into chunks of chunkSize characters stored
// under prefixKey formatted with the chunk's index (0, 1, ...), their count under lengthKey, and
// the CRC-32 of the whole text under checksumKey ("crc32:" and eight hex digits). Chunks past the
// count, left by an older and longer save, are ignored. A save without the checksum (made before
// there was one, or by another tool) is read as it is; one whose text does not match it is damaged.
class SaveChunks {
public:
    static constexpr std::size_t chunkSize = 100;
    static constexpr std::string_view prefixKey = "vk_chunk_{0}";
    static constexpr std::string_view lengthKey = "vk_length";
    static constexpr std::string_view checksumKey = "vk_checksum";
    // More chunks than any save has; a larger count is damage, not a save worth walking.
    static constexpr std::int64_t MaxChunks = 1 << 16;

    // Stores the text's chunks, their count (the last chunk may be shorter) and its checksum. Does
    // not flush.
    static void Write(engine::KeyValueStore& _store, std::string_view _text);
    // Whether the store holds a save at all (its count is there).
    static bool Present(const engine::KeyValueStore& _store);
    // The stored text, its chunks joined in order with a missing one counting as empty; an error
    // when there is no save, its count is not a usable number, or it does not match its checksum.
    static engine::Expected<std::string> Read(const engine::KeyValueStore& _store);
    // As much of the stored text as can be found, for keeping a copy of a save that cannot be read:
    // Read's text, or, when the count is unusable, the chunks from the first up to one missing.
    static std::string Salvage(const engine::KeyValueStore& _store);

    static std::string ChunkKey(std::int64_t _index);
    // "crc32:" and the eight lower-case hex digits of the text's CRC-32.
    static std::string Checksum(std::string_view _text);
};

}  // namespace game
