#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The CRC-32 of the bytes (the checksum of zip, PNG and Ethernet, zlib's crc32): "123456789" gives
// 0xCBF43926. It finds any change of up to 32 neighbouring bits and almost every other change; it
// is no protection against someone who means to change data unseen.
std::uint32_t Crc32(std::string_view _bytes);

}  // namespace engine
