#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfPrimitive.h"

// The byte level shared by the NRBF reader and writer: little-endian integers, IEEE floats,
// length-prefixed UTF-8 strings and primitive values.
namespace engine::nrbf::wire {

// Raised inside the reader and writer when the bytes or the graph are unusable; both catch it at
// their entry point and hand it back as an error, so it never leaves them.
struct StreamError {
    std::string message;
};

class ByteSink {
public:
    explicit ByteSink(std::vector<std::uint8_t>& _out) : out(_out) {}

    void U8(std::uint8_t _value) { out.push_back(_value); }
    void I32(std::int32_t _value) { Little(static_cast<std::uint32_t>(_value), 4); }
    // A LengthPrefixedString: the byte length in 7-bit groups (1 to 5 bytes), then the bytes.
    void String(std::string_view _text);
    // A primitive without a type tag (what the format calls MemberPrimitiveUnTyped).
    void PrimitiveValue(const Primitive& _value);

private:
    void Little(std::uint64_t _value, int _bytes);

    std::vector<std::uint8_t>& out;
};

// Reads bytes front to back; any read past the end, or of a value the format forbids, raises a
// StreamError that names the offset.
class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> _bytes) : bytes(_bytes) {}

    std::size_t Offset() const { return offset; }
    std::size_t Remaining() const { return bytes.size() - offset; }
    bool AtEnd() const { return offset == bytes.size(); }
    std::uint8_t PeekU8() const;

    std::uint8_t U8();
    std::int32_t I32();
    std::string String();
    Primitive PrimitiveValue(PrimitiveType _type);

    // Raises a StreamError about the byte at _offset (default: the next one).
    [[noreturn]] void Fail(std::string_view _what) const;
    [[noreturn]] void FailAt(std::size_t _offset, std::string_view _what) const;

private:
    std::uint64_t Little(int _bytes);
    void Need(std::size_t _count, std::string_view _what) const;
    Char Utf8Char();

    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

}  // namespace engine::nrbf::wire
