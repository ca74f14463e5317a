#include "game/core/SaveChunks.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/EscapedText.h"
#include "engine/serialization/Crc32.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

std::string JoinChunks(const engine::KeyValueStore& _store, std::int64_t _count) {
    std::string text;
    for (std::int64_t i = 0; i < _count; ++i) text += _store.GetString(SaveChunks::ChunkKey(i));
    return text;
}

}  // namespace

std::string SaveChunks::ChunkKey(std::int64_t _index) { return fmt::format(fmt::runtime(prefixKey), _index); }

std::string SaveChunks::Checksum(std::string_view _text) { return fmt::format("crc32:{:08x}", engine::Crc32(_text)); }

void SaveChunks::Write(engine::KeyValueStore& _store, std::string_view _text) {
    const std::size_t count = (_text.size() + chunkSize - 1) / chunkSize;
    _store.SetInt(lengthKey, static_cast<std::int64_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        _store.SetString(ChunkKey(static_cast<std::int64_t>(i)), _text.substr(i * chunkSize, chunkSize));
    _store.SetString(checksumKey, Checksum(_text));
}

bool SaveChunks::Present(const engine::KeyValueStore& _store) { return _store.HasKey(lengthKey); }

engine::Expected<std::string> SaveChunks::Read(const engine::KeyValueStore& _store) {
    if (!Present(_store)) return engine::DataError{fmt::format("no save ('{}' is absent)", lengthKey)};
    const std::int64_t count = _store.GetInt(lengthKey, -1);
    // A count stored as text reads as -1 here, so it is refused with the rest.
    if (count < 0 || count > MaxChunks) {
        return engine::DataError{fmt::format("'{}' holds no chunk count of 0 to {}", lengthKey, MaxChunks)};
    }
    std::string text = JoinChunks(_store, count);
    if (_store.HasKey(checksumKey)) {
        const std::string stored = _store.GetString(checksumKey);
        if (const std::string actual = Checksum(text); stored != actual) {
            return engine::DataError{fmt::format("the save is damaged: its text has the checksum {}, but '{}' says '{}'", actual,
                                                 checksumKey, engine::EscapedText(stored))};
        }
    }
    return text;
}

std::string SaveChunks::Salvage(const engine::KeyValueStore& _store) {
    if (engine::Expected<std::string> text = Read(_store)) return std::move(*text);
    std::string text;
    for (std::int64_t i = 0; i < MaxChunks && _store.HasKey(ChunkKey(i)); ++i) text += _store.GetString(ChunkKey(i));
    return text;
}

}  // namespace game
