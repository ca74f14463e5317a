#include "engine/render/TextDirection.h"

#include <cstdint>

namespace engine {

namespace {

// The next code point of UTF-8 text; a broken sequence counts as one neutral byte.
char32_t Next(std::string_view _text, std::size_t& _at) {
    const auto byte = [&](std::size_t _i) { return static_cast<std::uint8_t>(_text[_i]); };
    const std::uint8_t lead = byte(_at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || _at + static_cast<std::size_t>(length) > _text.size()) {
        ++_at;
        return U' ';
    }
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(_at + static_cast<std::size_t>(i));
        if ((next & 0xc0) != 0x80) {
            ++_at;
            return U' ';
        }
        code = (code << 6) | (next & 0x3f);
    }
    _at += static_cast<std::size_t>(length);
    return code;
}

bool IsHebrew(char32_t _c) { return (_c >= 0x0590 && _c <= 0x05ff) || (_c >= 0xfb1d && _c <= 0xfb4f); }

bool IsRightToLeft(char32_t _c) {
    return IsHebrew(_c) || (_c >= 0x0600 && _c <= 0x08ff && !(_c >= 0x0660 && _c <= 0x0669)) ||
           (_c >= 0xfb50 && _c <= 0xfdff) || (_c >= 0xfe70 && _c <= 0xfeff);
}

bool IsLeftToRight(char32_t _c) {
    return (_c >= U'A' && _c <= U'Z') || (_c >= U'a' && _c <= U'z') || (_c >= 0x00c0 && _c <= 0x024f && _c != 0x00d7 && _c != 0x00f7) ||
           (_c >= 0x0370 && _c <= 0x052f);
}

}  // namespace

TextDirection TextDirections::FirstStrong(std::string_view _utf8) {
    for (std::size_t at = 0; at < _utf8.size();) {
        const char32_t c = Next(_utf8, at);
        if (IsRightToLeft(c)) return TextDirection::RightToLeft;
        if (IsLeftToRight(c)) return TextDirection::LeftToRight;
    }
    return TextDirection::Neutral;
}

bool TextDirections::HasRightToLeft(std::string_view _utf8) {
    for (std::size_t at = 0; at < _utf8.size();)
        if (IsRightToLeft(Next(_utf8, at))) return true;
    return false;
}

const char* TextDirections::RightToLeftScript(std::string_view _utf8) {
    for (std::size_t at = 0; at < _utf8.size();)
        if (IsHebrew(Next(_utf8, at))) return "Hebr";
    return "Arab";
}

}  // namespace engine
