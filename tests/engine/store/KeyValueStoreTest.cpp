#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempDirectory.h"

using engine::KeyValueStore;
using engine::StoreValue;

namespace {

// Each implementation, and the file store once more after its contents went through the disk.
enum class Backing { Memory, Sqlite, SqliteReopened };

class KeyValueStoreSemantics : public ::testing::TestWithParam<Backing> {
protected:
    // A new, empty store of the backing under test.
    std::unique_ptr<KeyValueStore> Fresh() {
        if (GetParam() == Backing::Memory) return std::make_unique<engine::MemoryStore>();
        file = folder / ("store" + std::to_string(++opened) + ".db");
        return engine::SqliteStore::Open(file);
    }

    // What the checks read: for the reopened case, what the next start of the game would see.
    void Settle(std::unique_ptr<KeyValueStore>& _store) {
        if (GetParam() != Backing::SqliteReopened) return;
        EXPECT_TRUE(_store->Flush());
        _store.reset();
        _store = engine::SqliteStore::Open(file);
        ASSERT_NE(_store, nullptr);
    }

    testing_support::TempDirectory folder;
    std::filesystem::path file;
    int opened = 0;
};

struct SemanticsCase {
    const char* name;
    std::function<void(KeyValueStore&)> act;
    // Every key the store must hold afterwards, with its value; every other probed key is absent.
    std::vector<std::pair<std::string, StoreValue>> expected;
};

const std::vector<std::string> ProbedKeys = {"a", "b", "c", "", "vk_chunk_0", "ключ"};

void ExpectHolds(const KeyValueStore& _store, const std::string& _key, const std::optional<StoreValue>& _value) {
    SCOPED_TRACE("key \"" + _key + "\"");
    EXPECT_EQ(_store.HasKey(_key), _value.has_value());
    const auto* number = _value ? std::get_if<std::int64_t>(&*_value) : nullptr;
    const auto* text = _value ? std::get_if<std::string>(&*_value) : nullptr;
    // The wrong kind, like an absent key, reads as the default.
    EXPECT_EQ(_store.GetInt(_key, -7), number ? *number : -7);
    EXPECT_EQ(_store.GetString(_key, "default"), text ? *text : "default");
}

TEST_P(KeyValueStoreSemantics, ReadsWhatWasWritten) {
    const std::string withZero("before\0after", 12);
    const std::vector<SemanticsCase> cases = {
        {"empty store reads defaults", [](KeyValueStore&) {}, {}},
        {"integer and text", [](KeyValueStore& s) { s.SetInt("a", 42); s.SetString("b", "hello"); },
         {{"a", std::int64_t{42}}, {"b", std::string("hello")}}},
        {"last write wins", [](KeyValueStore& s) { s.SetInt("a", 1); s.SetInt("a", 2); }, {{"a", std::int64_t{2}}}},
        {"text replaces integer", [](KeyValueStore& s) { s.SetInt("a", 5); s.SetString("a", "five"); },
         {{"a", std::string("five")}}},
        {"integer replaces text", [](KeyValueStore& s) { s.SetString("a", "five"); s.SetInt("a", 5); },
         {{"a", std::int64_t{5}}}},
        {"integer extremes", [](KeyValueStore& s) {
             s.SetInt("a", std::numeric_limits<std::int64_t>::min());
             s.SetInt("b", std::numeric_limits<std::int64_t>::max());
         }, {{"a", std::numeric_limits<std::int64_t>::min()}, {"b", std::numeric_limits<std::int64_t>::max()}}},
        {"empty text is a value", [](KeyValueStore& s) { s.SetString("a", ""); }, {{"a", std::string()}}},
        {"texts keep every byte", [&](KeyValueStore& s) { s.SetString("a", withZero); s.SetString("ключ", "значение ✓"); },
         {{"a", withZero}, {"ключ", std::string("значение ✓")}}},
        {"empty key is a key", [](KeyValueStore& s) { s.SetInt("", 3); }, {{"", std::int64_t{3}}}},
        {"key that looks like SQL", [](KeyValueStore& s) { s.SetString("a'); DROP TABLE entries; --", "x"); s.SetInt("b", 1); },
         {{"a'); DROP TABLE entries; --", std::string("x")}, {"b", std::int64_t{1}}}},
        {"delete one key", [](KeyValueStore& s) { s.SetInt("a", 1); s.SetInt("b", 2); s.DeleteKey("a"); s.DeleteKey("c"); },
         {{"b", std::int64_t{2}}}},
        {"write after delete", [](KeyValueStore& s) { s.SetInt("a", 1); s.DeleteKey("a"); s.SetString("a", "back"); },
         {{"a", std::string("back")}}},
        {"delete all, then write", [](KeyValueStore& s) {
             s.SetInt("a", 1); s.SetString("vk_chunk_0", "old"); s.DeleteAll(); s.SetInt("b", 2);
         }, {{"b", std::int64_t{2}}}},
    };
    for (const SemanticsCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<KeyValueStore> store = Fresh();
        ASSERT_NE(store, nullptr);
        c.act(*store);
        Settle(store);
        std::vector<std::string> probed = ProbedKeys;
        for (const auto& [key, value] : c.expected) probed.push_back(key);
        for (const std::string& key : probed) {
            const auto it = std::find_if(c.expected.begin(), c.expected.end(), [&](const auto& e) { return e.first == key; });
            ExpectHolds(*store, key, it == c.expected.end() ? std::nullopt : std::optional<StoreValue>(it->second));
        }
    }
}

TEST_P(KeyValueStoreSemantics, FlushSucceedsAndKeepsEverythingReadable) {
    std::unique_ptr<KeyValueStore> store = Fresh();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Flush());  // nothing to write
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Flush());
    store->SetString("b", "two");
    EXPECT_TRUE(store->Flush());
    Settle(store);
    ExpectHolds(*store, "a", StoreValue(std::int64_t{1}));
    ExpectHolds(*store, "b", StoreValue(std::string("two")));
}

INSTANTIATE_TEST_SUITE_P(Backings, KeyValueStoreSemantics,
                         ::testing::Values(Backing::Memory, Backing::Sqlite, Backing::SqliteReopened),
                         [](const ::testing::TestParamInfo<Backing>& _info) {
                             switch (_info.param) {
                                 case Backing::Memory: return "Memory";
                                 case Backing::Sqlite: return "Sqlite";
                                 case Backing::SqliteReopened: return "SqliteReopened";
                             }
                             return "Unknown";
                         });

TEST(KeyValueStore, CurrentIsTheInstalledStoreAndScopesNest) {
    engine::MemoryStore outer, inner;
    {
        engine::ScopedCurrentStore useOuter(outer);
        EXPECT_TRUE(KeyValueStore::HasCurrent());
        KeyValueStore::Current().SetInt("who", 1);
        {
            engine::ScopedCurrentStore useInner(inner);
            KeyValueStore::Current().SetInt("who", 2);
        }
        EXPECT_EQ(&KeyValueStore::Current(), &outer);
    }
    EXPECT_EQ(outer.GetInt("who"), 1);
    EXPECT_EQ(inner.GetInt("who"), 2);
    EXPECT_FALSE(KeyValueStore::HasCurrent());
}

}  // namespace
