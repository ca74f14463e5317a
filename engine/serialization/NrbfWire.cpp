#include "engine/serialization/NrbfWire.h"

#include <bit>
#include <fmt/format.h>
#include <limits>

namespace engine::nrbf::wire {

namespace {

constexpr std::uint64_t TicksMask = (std::uint64_t{1} << 62) - 1;

bool IsSurrogate(char16_t _unit) { return _unit >= 0xD800 && _unit <= 0xDFFF; }

template <PrimitiveAlternative T>
Primitive Make(T _value) {
    return Primitive(std::in_place_type<T>, std::move(_value));
}

}  // namespace

void ByteSink::Little(std::uint64_t _value, int _bytes) {
    for (int i = 0; i < _bytes; ++i) out.push_back(static_cast<std::uint8_t>(_value >> (8 * i)));
}

void ByteSink::String(std::string_view _text) {
    if (_text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw StreamError{fmt::format("a string of {} bytes is longer than the format allows", _text.size())};
    }
    auto length = static_cast<std::uint32_t>(_text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), _text.begin(), _text.end());
}

void ByteSink::PrimitiveValue(const Primitive& _value) {
    std::visit(
        [this](const auto& _v) {
            using T = std::decay_t<decltype(_v)>;
            if constexpr (std::is_same_v<T, bool>) {
                U8(_v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, Char>) {
                if (IsSurrogate(_v.unit)) {
                    throw StreamError{fmt::format("char U+{:04X} is half of a surrogate pair", static_cast<unsigned>(_v.unit))};
                }
                const auto code = static_cast<std::uint32_t>(_v.unit);
                if (code < 0x80) {
                    U8(static_cast<std::uint8_t>(code));
                } else if (code < 0x800) {
                    U8(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
                    U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
                } else {
                    U8(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
                    U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
                    U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
                }
            } else if constexpr (std::is_same_v<T, Decimal>) {
                if (!Decimal::IsWellFormed(_v.text)) throw StreamError{fmt::format("'{}' is not a decimal number", _v.text)};
                String(_v.text);
            } else if constexpr (std::is_same_v<T, double>) {
                Little(std::bit_cast<std::uint64_t>(_v), 8);
            } else if constexpr (std::is_same_v<T, float>) {
                Little(std::bit_cast<std::uint32_t>(_v), 4);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                Little(static_cast<std::uint64_t>(_v.ticks), 8);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                if (_v.ticks < 0 || _v.ticks > DateTime::MaxTicks) {
                    throw StreamError{fmt::format("date-time ticks {} are outside 0001-01-01..9999-12-31", _v.ticks)};
                }
                Little(static_cast<std::uint64_t>(_v.ticks) | (static_cast<std::uint64_t>(_v.kind) << 62), 8);
            } else {
                Little(static_cast<std::uint64_t>(_v), sizeof(T));
            }
        },
        _value);
}

std::uint8_t ByteSource::PeekU8() const {
    Need(1, "a record type");
    return bytes[offset];
}

void ByteSource::Need(std::size_t _count, std::string_view _what) const {
    if (Remaining() < _count) {
        FailAt(bytes.size(), fmt::format("stream ends {} bytes short of {}", _count - Remaining(), _what));
    }
}

void ByteSource::Fail(std::string_view _what) const { FailAt(offset, _what); }

void ByteSource::FailAt(std::size_t _offset, std::string_view _what) const {
    throw StreamError{fmt::format("{} (at byte {})", _what, _offset)};
}

std::uint64_t ByteSource::Little(int _bytes) {
    Need(static_cast<std::size_t>(_bytes), "a number");
    std::uint64_t value = 0;
    for (int i = 0; i < _bytes; ++i) value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    offset += static_cast<std::size_t>(_bytes);
    return value;
}

std::uint8_t ByteSource::U8() { return static_cast<std::uint8_t>(Little(1)); }

std::int32_t ByteSource::I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4))); }

std::string ByteSource::String() {
    const std::size_t start = offset;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t part = U8();
        if (i == 4 && part > 0x07) FailAt(start, "string length does not fit in 31 bits");
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (Remaining() < length) Need(length, fmt::format("a string of {} bytes", length));
    std::string text(reinterpret_cast<const char*>(bytes.data() + offset), length);
    offset += length;
    return text;
}

Char ByteSource::Utf8Char() {
    const std::size_t start = offset;
    const std::uint8_t lead = U8();
    if (lead < 0x80) return Char{lead};
    int continuation = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        code = lead & 0x0F;
        smallest = 0x800;
    } else {
        FailAt(start, "char is not a UTF-8 sequence for one 16-bit code unit");
    }
    for (int i = 0; i < continuation; ++i) {
        const std::uint8_t next = U8();
        if ((next & 0xC0) != 0x80) FailAt(start, "char has a broken UTF-8 sequence");
        code = (code << 6) | (next & 0x3F);
    }
    if (code < smallest) FailAt(start, "char has an overlong UTF-8 sequence");
    if (IsSurrogate(static_cast<char16_t>(code))) FailAt(start, "char is half of a surrogate pair");
    return Char{static_cast<char16_t>(code)};
}

Primitive ByteSource::PrimitiveValue(PrimitiveType _type) {
    const std::size_t start = offset;
    switch (_type) {
        case PrimitiveType::Boolean: {
            const std::uint8_t flag = U8();
            if (flag > 1) FailAt(start, fmt::format("Boolean byte {} is neither 0 nor 1", flag));
            return Make(flag == 1);
        }
        case PrimitiveType::Byte: return Make(static_cast<std::uint8_t>(Little(1)));
        case PrimitiveType::Char: return Make(Utf8Char());
        case PrimitiveType::Decimal: {
            std::string text = String();
            if (!Decimal::IsWellFormed(text)) FailAt(start, "decimal text is not a number");
            return Make(Decimal{std::move(text)});
        }
        case PrimitiveType::Double: return Make(std::bit_cast<double>(Little(8)));
        case PrimitiveType::Int16: return Make(static_cast<std::int16_t>(static_cast<std::uint16_t>(Little(2))));
        case PrimitiveType::Int32: return Make(static_cast<std::int32_t>(static_cast<std::uint32_t>(Little(4))));
        case PrimitiveType::Int64: return Make(static_cast<std::int64_t>(Little(8)));
        case PrimitiveType::SByte: return Make(static_cast<std::int8_t>(static_cast<std::uint8_t>(Little(1))));
        case PrimitiveType::Single: return Make(std::bit_cast<float>(static_cast<std::uint32_t>(Little(4))));
        case PrimitiveType::TimeSpan: return Make(TimeSpan{static_cast<std::int64_t>(Little(8))});
        case PrimitiveType::DateTime: {
            const std::uint64_t packed = Little(8);
            const auto ticks = static_cast<std::int64_t>(packed & TicksMask);
            if (ticks > DateTime::MaxTicks) FailAt(start, "date-time is past 9999-12-31");
            return Make(DateTime{ticks, static_cast<DateTimeKind>(packed >> 62)});
        }
        case PrimitiveType::UInt16: return Make(static_cast<std::uint16_t>(Little(2)));
        case PrimitiveType::UInt32: return Make(static_cast<std::uint32_t>(Little(4)));
        case PrimitiveType::UInt64: return Make(Little(8));
        case PrimitiveType::Null:
        case PrimitiveType::String: break;
    }
    FailAt(start, fmt::format("primitive type {} cannot hold a value here", static_cast<int>(_type)));
}

}  // namespace engine::nrbf::wire
