#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/Expected.h"

namespace engine {

// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /"), padded with '=', no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> _bytes);

// The bytes of a padded Base64 text. Refuses anything Base64Encode would not have written: a length
// that is not a multiple of four, a character outside the alphabet, misplaced padding, or padding
// bits that are not zero. The empty text is the empty byte string.
Expected<std::vector<std::uint8_t>> Base64Decode(std::string_view _text);

}  // namespace engine
