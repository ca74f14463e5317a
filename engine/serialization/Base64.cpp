#include "engine/serialization/Base64.h"

#include <array>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> DecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> _bytes) {
    std::string text;
    text.reserve((_bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= _bytes.size(); i += 3) {
        const std::uint32_t group = (_bytes[i] << 16) | (_bytes[i + 1] << 8) | _bytes[i + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    const std::size_t rest = _bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t group = _bytes[i] << 16;
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const std::uint32_t group = (_bytes[i] << 16) | (_bytes[i + 1] << 8);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

Expected<std::vector<std::uint8_t>> Base64Decode(std::string_view _text) {
    if (_text.size() % 4 != 0) {
        return DataError{fmt::format("Base64 text of {} characters is not a whole number of 4-character groups", _text.size())};
    }
    std::size_t padding = 0;
    if (!_text.empty() && _text.back() == '=') padding = _text[_text.size() - 2] == '=' ? 2 : 1;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(_text.size() / 4 * 3);
    const std::size_t dataEnd = _text.size() - padding;
    for (std::size_t groupStart = 0; groupStart < _text.size(); groupStart += 4) {
        std::uint32_t group = 0;
        std::size_t sextets = 0;
        for (std::size_t k = groupStart; k < groupStart + 4 && k < dataEnd; ++k) {
            const std::int8_t sextet = DecodeTable[static_cast<unsigned char>(_text[k])];
            if (sextet == NotInAlphabet) {
                return DataError{fmt::format("Base64 text has a character outside the alphabet (code {}) at {}",
                                             static_cast<int>(static_cast<unsigned char>(_text[k])), k)};
            }
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
            ++sextets;
        }
        if (sextets == 4) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
        } else if (sextets == 3) {
            if ((group & 0x3) != 0) return DataError{"Base64 text has non-zero bits under its padding"};
            bytes.push_back(static_cast<std::uint8_t>(group >> 10));
            bytes.push_back(static_cast<std::uint8_t>(group >> 2));
        } else {
            if ((group & 0xf) != 0) return DataError{"Base64 text has non-zero bits under its padding"};
            bytes.push_back(static_cast<std::uint8_t>(group >> 4));
        }
    }
    return bytes;
}

}  // namespace engine
