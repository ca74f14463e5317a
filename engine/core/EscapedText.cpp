#include "engine/core/EscapedText.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence that starts at _at (shortest form, no surrogates,
// at most U+10FFFF), or 0 when none does.
std::size_t Utf8SequenceLength(std::string_view _text, std::size_t _at) {
    const auto byte = [&](std::size_t _i) { return static_cast<std::uint8_t>(_text[_i]); };
    const std::uint8_t lead = byte(_at);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (_at + length > _text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(_at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(_at + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < smallest || surrogate || code > 0x10FFFF) return 0;
    // C1 control characters are well formed but not printable: their bytes are escaped one by one.
    if (code >= 0x80 && code <= 0x9F) return 0;
    return length;
}

}  // namespace

std::string EscapedText(std::string_view _untrusted) {
    std::string escaped;
    escaped.reserve(_untrusted.size());
    for (std::size_t i = 0; i < _untrusted.size();) {
        const auto c = static_cast<std::uint8_t>(_untrusted[i]);
        if (c == '\\') {
            escaped += "\\\\";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            escaped += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8SequenceLength(_untrusted, i) : 0; length > 0) {
            escaped.append(_untrusted.substr(i, length));
            i += length;
        } else {
            escaped += fmt::format("\\x{:02X}", c);
            ++i;
        }
    }
    return escaped;
}

}  // namespace engine
