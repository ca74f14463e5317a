#include "game/core/SaveChunks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/store/MemoryStore.h"

namespace {

using game::SaveChunks;

// A text whose every character says where it came from, so a chunk out of place shows.
std::string CountingText(std::size_t _length) {
    std::string text;
    for (std::size_t i = 0; i < _length; ++i) text += static_cast<char>('A' + i % 26);
    return text;
}

TEST(SaveChunks, CutsTheTextIntoHundredCharacterChunks) {
    struct Case {
        std::size_t length;
        std::int64_t chunks;
        std::size_t lastChunk;
    };
    for (const Case c : {Case{200, 2, 100}, Case{201, 3, 1}, Case{99, 1, 99}, Case{2468, 25, 68}}) {
        SCOPED_TRACE(c.length);
        engine::MemoryStore store;
        const std::string text = CountingText(c.length);
        SaveChunks::Write(store, text);
        EXPECT_EQ(store.GetInt("vk_length"), c.chunks);
        for (std::int64_t i = 0; i + 1 < c.chunks; ++i)
            EXPECT_EQ(store.GetString(SaveChunks::ChunkKey(i)), text.substr(static_cast<std::size_t>(i) * 100, 100));
        EXPECT_EQ(store.GetString(SaveChunks::ChunkKey(c.chunks - 1)).size(), c.lastChunk);
        EXPECT_FALSE(store.HasKey(SaveChunks::ChunkKey(c.chunks)));
        EXPECT_EQ(SaveChunks::Read(store).Value(), text);
    }
}

TEST(SaveChunks, KeysAreNumberedInDecimal) {
    EXPECT_EQ(SaveChunks::ChunkKey(0), "vk_chunk_0");
    EXPECT_EQ(SaveChunks::ChunkKey(12), "vk_chunk_12");
}

TEST(SaveChunks, ChunksLeftByALongerSaveAreIgnored) {
    engine::MemoryStore store;
    SaveChunks::Write(store, CountingText(450));
    SaveChunks::Write(store, std::string(150, 'z'));
    EXPECT_TRUE(store.HasKey("vk_chunk_4"));
    EXPECT_EQ(SaveChunks::Read(store).Value(), std::string(150, 'z'));
}

// Saves made before the checksum, or by tools that write none, read as they always did.
TEST(SaveChunks, WithoutAChecksumAMissingChunkCountsAsEmptyText) {
    engine::MemoryStore store;
    const std::string text = CountingText(300);
    SaveChunks::Write(store, text);
    store.DeleteKey("vk_checksum");
    store.DeleteKey("vk_chunk_1");
    EXPECT_EQ(SaveChunks::Read(store).Value(), text.substr(0, 100) + text.substr(200));
}

TEST(SaveChunks, TheChecksumBesideTheChunksRefusesAnyChangedText) {
    engine::MemoryStore store;
    const std::string text = CountingText(250);
    SaveChunks::Write(store, text);
    EXPECT_EQ(store.GetString("vk_checksum"), SaveChunks::Checksum(text));
    EXPECT_EQ(SaveChunks::Checksum("123456789"), "crc32:cbf43926");

    struct Case {
        const char* name;
        std::function<void(engine::MemoryStore&)> damage;
    };
    const Case cases[] = {
        {"one character changed", [](engine::MemoryStore& _s) { _s.SetString("vk_chunk_1", "X" + _s.GetString("vk_chunk_1").substr(1)); }},
        {"a chunk missing", [](engine::MemoryStore& _s) { _s.DeleteKey("vk_chunk_2"); }},
        {"a chunk fewer counted", [](engine::MemoryStore& _s) { _s.SetInt("vk_length", 2); }},
        {"checksum of another text", [](engine::MemoryStore& _s) { _s.SetString("vk_checksum", SaveChunks::Checksum("other")); }},
        {"checksum that is not one", [](engine::MemoryStore& _s) { _s.SetString("vk_checksum", "\x01sum"); }},
        {"checksum stored as a number", [](engine::MemoryStore& _s) { _s.SetInt("vk_checksum", 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryStore damaged = store;
        c.damage(damaged);
        const auto read = SaveChunks::Read(damaged);
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error().message.find("damaged"), std::string::npos) << read.Error().message;
    }
}

TEST(SaveChunks, RefusesAbsentOrUnusableCounts) {
    engine::MemoryStore empty;
    EXPECT_FALSE(SaveChunks::Present(empty));
    EXPECT_NE(SaveChunks::Read(empty).Error().message.find("no save"), std::string::npos);

    struct Case {
        const char* name;
        void (*damage)(engine::MemoryStore&);
    };
    const Case cases[] = {
        {"negative", [](engine::MemoryStore& _s) { _s.SetInt("vk_length", -1); }},
        {"more than any save", [](engine::MemoryStore& _s) { _s.SetInt("vk_length", 1'000'000'000'000); }},
        {"text", [](engine::MemoryStore& _s) { _s.SetString("vk_length", "3"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryStore store;
        SaveChunks::Write(store, CountingText(250));
        c.damage(store);
        EXPECT_TRUE(SaveChunks::Present(store));
        EXPECT_FALSE(SaveChunks::Read(store));
        // What is left is still found for a copy: every chunk from the first.
        EXPECT_EQ(SaveChunks::Salvage(store), CountingText(250));
    }
}

}  // namespace
