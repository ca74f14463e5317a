#include "engine/serialization/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine {

std::uint32_t Crc32(std::string_view _bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt: long texts go in pieces.
    while (!_bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(_bytes.size(), std::numeric_limits<uInt>::max());
        crc = crc32(crc, reinterpret_cast<const Bytef*>(_bytes.data()), static_cast<uInt>(piece));
        _bytes.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace engine
