#include "game/core/SaveLoadManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Paths.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Clock.h"
#include "game/app/BBootupFlowManager.h"
#include "game/app/BSponsorshipManager.h"
#include "game/app/GameNotifications.h"
#include "game/core/BattleManager.h"
#include "game/core/SaveLoadManagerBinaryForm.h"
#include "game/core/SaveLoadManagerJson.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/util/BAudioManager.h"
#include "tests/game/core/SaveBeforeChecksum.h"
#include "tests/game/core/SaveLoadTestSupport.h"
#include "tests/support/SlowDiskVfs.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using game::Alien;
using game::BAudioManager;
using game::BTutorialManager;
using game::GiftSpawner;
using game::ModType;
using game::PlayerManager;
using game::SaveChunks;
using Saves = game::SaveLoadManager;

const engine::Clock::TimePoint Now = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + 12h;

engine::nrbf::DateTime Stamp(engine::Clock::TimePoint _time) { return engine::nrbf::DateTime::FromTimePoint(_time); }

// The Base64 text of a hand-made record graph, as the store keeps it.
std::string RecordText(const engine::nrbf::ClassPtr& _graph) {
    return engine::Base64Encode(engine::nrbf::Write(engine::nrbf::Value(_graph)).Value());
}

class FlushCountingStore : public engine::MemoryStore {
public:
    bool Flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

// Every owner of a saved value away from its new-game value.
// Progress made in one go: the saves its steps would ask for are held back until it is all there.
void PlaySomeProgress() {
    game::SaveLoadManager::saveLoadBlocked = true;
    PlayerManager::IncrementGear(300);
    PlayerManager::SetHeartShardCount(4);
    PlayerManager::UnlockGirl(Alien::Zipstreak);
    PlayerManager::SetActiveGirl(Alien::Zipstreak);
    PlayerManager::UnlockMod(ModType::Crit);
    PlayerManager::EquipModSlot1(ModType::Crit);
    PlayerManager::UpgradeMod(ModType::Crit);
    GiftSpawner& gifts = GiftSpawner::Instance();
    gifts.TimeSinceLastFreeGift = Stamp(Now - 1h);
    gifts.RoundsSinceLastEarnOppurtunty = 1;
    gifts.FreeGiftWaitTier = 2;
    BTutorialManager::InTutorial = false;
    BTutorialManager::ShownCharacterSwap = BTutorialManager::ShownTimer = BTutorialManager::ShownStun = true;
    BTutorialManager::ShownChargeAttackTutorial = BTutorialManager::ShownCounterAttackTutorial = true;
    BTutorialManager::BattlesSinceStarted = 6;
    BTutorialManager::RoomsTillFirstHeartShard = 0;
    game::BattleManager::RoundsSinceLastReviveOpportunity = 1;
    BAudioManager::MusicMuted = BAudioManager::SfxMuted = true;
    game::BBootupFlowManager::hasSeenAgreement = true;
    game::BSponsorshipManager::RoomsTilCanSeeSponsorshipBot = 5;
    game::GameNotifications::AllowNotifications = false;
    game::BIdleEarnMod::AppPauseTime = Stamp(Now - 10min);
    game::BIdleEarnMod::GearCache = 25;
    game::SaveLoadManager::saveLoadBlocked = false;
}

// Moves every owner on from what PlaySomeProgress left, without saving.
void PlayOnWithoutSaving() {
    PlayerManager::IncrementGear(500);
    PlayerManager::UnlockGirl(Alien::Voltcrag);
    PlayerManager::SetActiveGirl(Alien::Voltcrag);
    PlayerManager::UpgradeMod(ModType::Crit);
    GiftSpawner::Instance().FreeGiftWaitTier = 5;
    GiftSpawner::Instance().TimeSinceLastFreeGift = Stamp(Now);
    BTutorialManager::InTutorial = true;
    BTutorialManager::ShownStun = false;
    BTutorialManager::BattlesSinceStarted = 9;
    game::BattleManager::RoundsSinceLastReviveOpportunity = 0;
    BAudioManager::MusicMuted = false;
    game::BBootupFlowManager::hasSeenAgreement = false;
    game::BSponsorshipManager::RoomsTilCanSeeSponsorshipBot = 1;
    game::GameNotifications::AllowNotifications = true;
    game::BIdleEarnMod::AppPauseTime = {};
    game::BIdleEarnMod::GearCache = 99;
}

void ExpectProgressPlayed() {
    EXPECT_EQ(PlayerManager::GoldCount(), 300u);
    EXPECT_EQ(PlayerManager::HeartShardCount(), 4u);
    EXPECT_EQ(PlayerManager::NumberofGirlUnlocked(), 1);
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Zipstreak);
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Crit));
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Crit), 1);
    EXPECT_EQ(GiftSpawner::Instance().TimeSinceLastFreeGift, Stamp(Now - 1h));
    EXPECT_EQ(GiftSpawner::Instance().RoundsSinceLastEarnOppurtunty, 1);
    EXPECT_EQ(GiftSpawner::Instance().FreeGiftWaitTier, 2);
    EXPECT_FALSE(BTutorialManager::InTutorial);
    EXPECT_TRUE(BTutorialManager::ShownCharacterSwap && BTutorialManager::ShownTimer && BTutorialManager::ShownStun);
    EXPECT_TRUE(BTutorialManager::ShownChargeAttackTutorial && BTutorialManager::ShownCounterAttackTutorial);
    EXPECT_EQ(BTutorialManager::BattlesSinceStarted, 6);
    EXPECT_EQ(BTutorialManager::RoomsTillFirstHeartShard, 0);
    EXPECT_EQ(game::BattleManager::RoundsSinceLastReviveOpportunity, 1);
    EXPECT_TRUE(BAudioManager::MusicMuted && BAudioManager::SfxMuted);
    EXPECT_TRUE(game::BBootupFlowManager::hasSeenAgreement);
    EXPECT_EQ(game::BSponsorshipManager::RoomsTilCanSeeSponsorshipBot, 5);
    EXPECT_FALSE(game::GameNotifications::AllowNotifications);
    EXPECT_EQ(game::BIdleEarnMod::AppPauseTime, Stamp(Now - 10min));
    EXPECT_EQ(game::BIdleEarnMod::GearCache, 25);
}

// A new game everywhere; the mute switches are the player's and are left as they were.
void ExpectNewGame() {
    EXPECT_EQ(PlayerManager::GoldCount(), 0u);
    EXPECT_EQ(PlayerManager::NumberofGirlUnlocked(), 0);
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::None);
    EXPECT_FALSE(PlayerManager::IsModUnlocked(ModType::Crit));
    EXPECT_EQ(GiftSpawner::Instance().TimeSinceLastFreeGift, Stamp(Now));
    EXPECT_EQ(GiftSpawner::Instance().RoundsSinceLastEarnOppurtunty, 3);
    EXPECT_EQ(GiftSpawner::Instance().FreeGiftWaitTier, 0);
    EXPECT_TRUE(BTutorialManager::InTutorial);
    EXPECT_FALSE(BTutorialManager::ShownCharacterSwap || BTutorialManager::ShownTimer || BTutorialManager::ShownStun);
    EXPECT_FALSE(BTutorialManager::ShownChargeAttackTutorial || BTutorialManager::ShownCounterAttackTutorial);
    EXPECT_EQ(BTutorialManager::BattlesSinceStarted, 0);
    EXPECT_EQ(BTutorialManager::RoomsTillFirstHeartShard, 2);
    EXPECT_EQ(game::BattleManager::RoundsSinceLastReviveOpportunity, 3);
    EXPECT_FALSE(game::BBootupFlowManager::hasSeenAgreement);
    EXPECT_EQ(game::BSponsorshipManager::RoomsTilCanSeeSponsorshipBot, 20);
    EXPECT_TRUE(game::GameNotifications::AllowNotifications);
    EXPECT_EQ(game::BIdleEarnMod::AppPauseTime, engine::nrbf::DateTime{});
    EXPECT_EQ(game::BIdleEarnMod::GearCache, 0);
}

class SaveLoadManager : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDirectoryOverride(folder.Path());
        engine::Clock::SetFake(Now);
        engine::Random::Seed(11);
        BAudioManager::MusicMuted = BAudioManager::SfxMuted = false;
        // Every owner back to a new game, then an empty store.
        Saves::SaveDefaultValues();
        store.DeleteAll();
        store.flushes = 0;
    }
    void TearDown() override {
        Saves::saveLoadBlocked = false;
        BAudioManager::MusicMuted = BAudioManager::SfxMuted = false;
        engine::Clock::SetFake(std::nullopt);
        engine::Paths::SetDataDirectoryOverride(std::nullopt);
    }

    std::vector<std::filesystem::path> UnreadableCopies() const {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("unreadable-save-")) copies.push_back(entry.path());
        return copies;
    }

    engine::LogCapture log;
    testing_support::TempDirectory folder;
    FlushCountingStore store;
    engine::ScopedCurrentStore current{store};
};

TEST_F(SaveLoadManager, FirstStartWritesANewGameSave) {
    BAudioManager::MusicMuted = true;
    Saves::Load();

    EXPECT_TRUE(store.HasKey("vk_length"));
    EXPECT_EQ(store.flushes, 1);
    const engine::Expected<Saves> stored = Saves::ReadStored(store);
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_FALSE(stored->playerData.has_value());
    EXPECT_TRUE(stored->inTutorial);
    EXPECT_EQ(stored->roundsSinceReviveOpportunity, 3);
    EXPECT_EQ(stored->roomsTillSeenSponsorshipBot, 20);
    EXPECT_TRUE(stored->musicMuted);
    EXPECT_FALSE(stored->sfxMuted);
    ExpectNewGame();
    EXPECT_TRUE(BAudioManager::MusicMuted);
    EXPECT_TRUE(UnreadableCopies().empty()) << "there was nothing to keep";
}

TEST_F(SaveLoadManager, LoadPutsBackWhatWasSavedInEveryOwner) {
    PlaySomeProgress();
    Saves::Save();
    EXPECT_EQ(store.flushes, 1);
    const PlayerManager& held = PlayerManager::Instance();
    PlayOnWithoutSaving();
    ASSERT_EQ(PlayerManager::GoldCount(), 800u);

    Saves::Load();
    ExpectProgressPlayed();
    // The progress object is replaced whole: nothing of the unsaved play is left in it.
    EXPECT_FALSE(PlayerManager::IsGirlUnlocked(Alien::Voltcrag));
    EXPECT_EQ(held.GoldCount(), 300u);
}

// A save's commit runs beside the frames; a load asked for meanwhile waits for it.
TEST_F(SaveLoadManager, ALoadWaitsForTheSaveStillBeingCommitted) {
    testing_support::SlowDiskVfs disk;
    const auto sqlite = engine::SqliteStore::Open(folder / "store.db");
    ASSERT_NE(sqlite, nullptr);
    const engine::ScopedCurrentStore onDisk(*sqlite);
    PlaySomeProgress();
    disk.Hold();
    Saves::Save();
    disk.WaitUntilASyncIsHeld();
    EXPECT_TRUE(sqlite->HasPendingChanges()) << "the save returned with its commit in flight";
    std::thread release([&] {
        std::this_thread::sleep_for(50ms);
        disk.Release();
    });
    PlayOnWithoutSaving();
    Saves::Load();
    EXPECT_FALSE(sqlite->HasPendingChanges());
    release.join();
    ExpectProgressPlayed();
}

// A save made elsewhere may stamp its date-times local or unspecified; a load and a save give them
// back with the kind they came with.
TEST_F(SaveLoadManager, DateTimeKindsSurviveALoadAndASave) {
    using engine::nrbf::DateTime;
    using engine::nrbf::DateTimeKind;
    const struct {
        DateTimeKind gift;
        DateTimeKind pause;
    } cases[] = {{DateTimeKind::Local, DateTimeKind::Unspecified}, {DateTimeKind::LocalAmbiguous, DateTimeKind::Local}};
    for (const auto& [gift, pause] : cases) {
        SCOPED_TRACE(static_cast<int>(gift));
        const auto spawner = save_testing::WithPrimitive(save_testing::SpawnerGraph(), "TimeSinceLastFreeGift",
                                                         DateTime{save_testing::GiftTicks, gift});
        const auto graph = save_testing::WithPrimitive(save_testing::WithObject(save_testing::FullRecordGraph(), "spawnerData", spawner),
                                                       "appPauseTime", DateTime{save_testing::PauseTicks, pause});
        SaveChunks::Write(store, RecordText(graph));

        Saves::Load();
        Saves::Save();
        const engine::Expected<Saves> stored = Saves::ReadStored(store);
        ASSERT_TRUE(stored) << stored.Error().message;
        EXPECT_EQ(stored->spawnerData->TimeSinceLastFreeGift, (DateTime{save_testing::GiftTicks, gift}));
        EXPECT_EQ(stored->appPauseTime, (DateTime{save_testing::PauseTicks, pause}));
    }
}

// Values no play produces, from a damaged save or another writer: the load puts the nearest
// possible value in place, says so in one log line, and keeps the rest of the save.
TEST_F(SaveLoadManager, ImpossibleValuesAreMendedToTheNearestPossibleOnes) {
    using namespace save_testing;
    using engine::nrbf::ClassPtr;
    const auto player = [](const std::function<ClassPtr(const ClassPtr&)>& _edit) {
        return WithObject(FullRecordGraph(), "playerData", _edit(PlayerGraph()));
    };
    const auto oneHeroineAt = [&](std::int32_t _index) {
        return player([=](const ClassPtr& _p) {
            return WithPrimitive(WithObject(_p, "unlockedGirls", EnumList("Alien", {2})), "unlockedGirlIndex", _index);
        });
    };
    struct Case {
        std::string name;
        ClassPtr graph;
        std::function<bool()> mended;
        const char* logged;
        std::size_t lines = 1;
    };
    std::vector<Case> cases;
    for (const std::int32_t index : {1, 2, 3, 4, -1, 127, std::numeric_limits<std::int32_t>::max()}) {
        cases.push_back({fmt::format("active heroine {} of one", index), oneHeroineAt(index),
                         [] { return PlayerManager::GetActiveAlien() == Alien::Zipstreak; }, "playerData.unlockedGirlIndex"});
    }
    cases.push_back({"active heroine without any unlocked",
                     player([](const ClassPtr& _p) { return WithObject(_p, "unlockedGirls", EnumList("Alien", {})); }),
                     [] { return PlayerManager::GetActiveAlien() == Alien::None && PlayerManager::NumberofGirlUnlocked() == 0; },
                     "playerData.unlockedGirlIndex"});
    cases.push_back({"unknown, empty and repeated heroines",
                     player([](const ClassPtr& _p) {
                         return WithPrimitive(WithObject(_p, "unlockedGirls", EnumList("Alien", {3, 9, 0, 3, 1})), "unlockedGirlIndex",
                                              std::int32_t{4});
                     }),
                     [] { return PlayerManager::NumberofGirlUnlocked() == 2 && PlayerManager::GetActiveAlien() == Alien::Cinderjack; },
                     "playerData.unlockedGirls", 4});
    cases.push_back({"gold over the cap", player([](const ClassPtr& _p) { return WithPrimitive(_p, "goldCount", std::uint32_t{5000}); }),
                     [] { return PlayerManager::GoldCount() == 1000u; }, "playerData.goldCount"});
    cases.push_back({"promotion and level past the top",
                     player([](const ClassPtr& _p) {
                         return WithPrimitive(WithPrimitive(_p, "promotion", std::int32_t{7}), "powerLevel", std::int32_t{99});
                     }),
                     [] { return PlayerManager::CurrentPromotion() == 2 && PlayerManager::PowerLevel() == 30; }, "playerData.promotion",
                     2});
    cases.push_back({"negative experience", player([](const ClassPtr& _p) { return WithPrimitive(_p, "xp", std::int32_t{-5}); }),
                     [] { return PlayerManager::XP() == 0; }, "playerData.xp"});
    cases.push_back({"negative lifetime count",
                     player([](const ClassPtr& _p) { return WithPrimitive(_p, "roundsPlayed", std::int64_t{-2}); }),
                     [] { return PlayerManager::RoundsPlayed() == 0; }, "playerData.roundsPlayed"});
    cases.push_back({"slot past the last mod", player([](const ClassPtr& _p) { return WithPrimitive(_p, "equippedMod1", std::int32_t{10}); }),
                     [] { return !PlayerManager::IsModInSlot1() && PlayerManager::IsModInSlot2(ModType::Crit); }, "playerData.equippedMod1"});
    cases.push_back({"slot holding a locked mod",
                     player([](const ClassPtr& _p) { return WithPrimitive(_p, "equippedMod2", std::int32_t{1}); }),
                     [] { return !PlayerManager::IsModInSlot2() && PlayerManager::IsModInSlot1(ModType::IdleEarn); }, "playerData.equippedMod2"});
    cases.push_back({"chips of no kind and a negative count",
                     player([](const ClassPtr& _p) { return WithObject(_p, "chipInventory", EnumMap("ChipType", {{0, 2}, {1, -3}, {9, 1}})); }),
                     [] {
                         const auto& chips = PlayerManager::ChipInventory();
                         return chips.size() == 1 && chips.Find(game::ChipType::Power) && *chips.Find(game::ChipType::Power) == 0;
                     },
                     "playerData.chipInventory", 3});
    cases.push_back({"mod level past the top",
                     player([](const ClassPtr& _p) { return WithObject(_p, "modUpgrade", EnumMap("ModType", {{0, 1}, {2, 9}, {6, 3}, {8, 2}})); }),
                     [] { return PlayerManager::GetModUpgrade(ModType::Heal) == 5; }, "playerData.modUpgrade[2]"});
    cases.push_back({"stat bought too often",
                     player([](const ClassPtr& _p) {
                         return WithObject(_p, "zipstreakAcquiredStats", WithPrimitive(AcquiredStatsGraph(2), "health", std::int32_t{7}));
                     }),
                     [] { return PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Zipstreak).Health() == 3; },
                     "playerData.zipstreakAcquiredStats.health"});
    cases.push_back({"difficulty that is not a number",
                     player([](const ClassPtr& _p) {
                         return WithPrimitive(_p, "difficultyCurveValue", std::numeric_limits<float>::quiet_NaN());
                     }),
                     [] { return PlayerManager::DifficultyCurveValue() == 0.0f; }, "playerData.difficultyCurveValue"});
    cases.push_back({"gift wait tier past the top",
                     WithObject(FullRecordGraph(), "spawnerData", WithPrimitive(SpawnerGraph(), "FreeGiftWaitTier", std::int32_t{40})),
                     [] { return GiftSpawner::Instance().FreeGiftWaitTier == GiftSpawner::TopFreeGiftWaitTier; },
                     "spawnerData.FreeGiftWaitTier"});
    cases.push_back({"negative revive countdown",
                     WithPrimitive(FullRecordGraph(), "roundsSinceReviveOpportunity", std::int32_t{-4}),
                     [] { return game::BattleManager::RoundsSinceLastReviveOpportunity == 0; }, "roundsSinceReviveOpportunity"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveChunks::Write(store, RecordText(c.graph));
        const engine::LogCapture lines;
        Saves::Load();
        EXPECT_TRUE(c.mended());
        EXPECT_EQ(PlayerManager::HeartShardCount(), 9u) << "the rest of the save is kept";
        EXPECT_TRUE(UnreadableCopies().empty()) << "the save is mended, not thrown away";
        EXPECT_TRUE(lines.Contains(fmt::format("the save holds {}", c.logged))) << lines.Text();
        std::size_t mended = 0;
        for (std::size_t at = lines.Text().find("the save holds"); at != std::string::npos; at = lines.Text().find("the save holds", at + 1))
            ++mended;
        EXPECT_EQ(mended, c.lines) << "one line per value: " << lines.Text();
    }
}

TEST_F(SaveLoadManager, SaveDefaultValuesErasesTheWholeStoreAndStartsANewGame) {
    store.SetString("agreement-marker", "seen");
    PlaySomeProgress();
    Saves::Save();

    Saves::SaveDefaultValues();
    EXPECT_FALSE(store.HasKey("agreement-marker"));
    ExpectNewGame();
    const engine::Expected<Saves> stored = Saves::ReadStored(store);
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_FALSE(stored->playerData.has_value());
    EXPECT_FALSE(stored->hasSeenAgreement);
}

TEST_F(SaveLoadManager, DamagedSaveResetsToANewGameAndKeepsItsText) {
    struct Case {
        const char* name;
        std::function<void(engine::MemoryStore&)> damage;
    };
    const Case cases[] = {
        {"chunk 1 missing", [](engine::MemoryStore& _s) { _s.DeleteKey("vk_chunk_1"); }},
        {"count is text", [](engine::MemoryStore& _s) { _s.SetString("vk_length", "many"); }},
        {"count is negative", [](engine::MemoryStore& _s) { _s.SetInt("vk_length", -3); }},
        {"count beyond any save", [](engine::MemoryStore& _s) { _s.SetInt("vk_length", 4'000'000'000'000); }},
        {"text cut short", [](engine::MemoryStore& _s) { _s.SetInt("vk_length", _s.GetInt("vk_length") - 1); }},
        {"one character changed",
         [](engine::MemoryStore& _s) { _s.SetString("vk_chunk_3", _s.GetString("vk_chunk_3").substr(0, 50) + "Q" + _s.GetString("vk_chunk_3").substr(51)); }},
        {"text not Base64",
         [](engine::MemoryStore& _s) { _s.SetString("vk_chunk_0", "*" + _s.GetString("vk_chunk_0").substr(1)); }},
        {"bytes not a stream",
         [](engine::MemoryStore& _s) { SaveChunks::Write(_s, engine::Base64Encode(std::vector<std::uint8_t>{7, 7, 7})); }},
        {"root of another class",
         [&](engine::MemoryStore& _s) { SaveChunks::Write(_s, RecordText(save_testing::PlayerGraph())); }},
        {"member of another type",
         [&](engine::MemoryStore& _s) {
             const auto damaged = save_testing::WithPrimitive(save_testing::FullRecordGraph(), "inTutorial", std::int32_t{0});
             SaveChunks::Write(_s, RecordText(damaged));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& copy : UnreadableCopies()) std::filesystem::remove(copy);
        PlaySomeProgress();
        Saves::Save();
        c.damage(store);
        const std::string left = SaveChunks::Salvage(store);

        Saves::Load();
        ExpectNewGame();
        const engine::Expected<Saves> stored = Saves::ReadStored(store);
        EXPECT_TRUE(stored) << "the store holds a new game's save again";
        const auto copies = UnreadableCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(folder.Read(copies[0].filename().string()), left);
        EXPECT_TRUE(log.Contains("the save cannot be read")) << log.Text();
    }
}

// One Base64 character changed can still decode to a record with other values (gold 216 -> 210,
// chips 0 -> 3328); the checksum beside the chunks tells every such change from a save.
TEST_F(SaveLoadManager, EverySingleCharacterChangeOfTheStoredTextIsRefused) {
    PlaySomeProgress();
    Saves::Save();
    const std::string text = SaveChunks::Read(store).Value();
    std::size_t decodedAnyway = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string changed = text;
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        const std::string key = SaveChunks::ChunkKey(static_cast<std::int64_t>(i / SaveChunks::chunkSize));
        store.SetString(key, changed.substr(i / SaveChunks::chunkSize * SaveChunks::chunkSize, SaveChunks::chunkSize));
        ASSERT_FALSE(Saves::ReadStored(store)) << "a change of character " << i << " was taken for a save";
        // Without the checksum, some of these changes read as a save with other values.
        if (decodedAnyway == 0 && Saves::Decode(changed)) ++decodedAnyway;
        store.SetString(key, text.substr(i / SaveChunks::chunkSize * SaveChunks::chunkSize, SaveChunks::chunkSize));
    }
    EXPECT_GT(decodedAnyway, 0u) << "none of the changed texts decodes: the test shows nothing";
}

// What the store held before value types were nested in place and before the checksum: it loads
// with every value, and the next save writes the new layout with its checksum.
TEST_F(SaveLoadManager, SaveWrittenBeforeTheChecksumStillLoads) {
    std::int64_t count = 0;
    for (const std::string_view chunk : save_testing::SaveBeforeChecksumChunks) store.SetString(SaveChunks::ChunkKey(count++), chunk);
    store.SetInt(SaveChunks::lengthKey, count);
    const nlohmann::ordered_json expected = game::SaveLoadManagerJson::ToJson(
        game::BinaryForm<Saves>::FromGraph(*save_testing::FullRecordGraph()).Value());

    const engine::Expected<Saves> stored = Saves::ReadStored(store);
    ASSERT_TRUE(stored) << stored.Error().message;
    EXPECT_EQ(game::SaveLoadManagerJson::ToJson(*stored), expected);
    Saves::Load();
    EXPECT_TRUE(UnreadableCopies().empty());
    EXPECT_FALSE(log.Contains("the save holds")) << "nothing to mend: " << log.Text();
    EXPECT_EQ(PlayerManager::GoldCount(), 812u);
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Cinderjack);
    EXPECT_EQ(PlayerManager::GetModUpgrade(ModType::Heal), 5);

    Saves::Save();
    EXPECT_EQ(store.GetString(SaveChunks::checksumKey), SaveChunks::Checksum(SaveChunks::Read(store).Value()));
    const engine::Expected<Saves> resaved = Saves::ReadStored(store);
    ASSERT_TRUE(resaved) << resaved.Error().message;
    EXPECT_EQ(game::SaveLoadManagerJson::ToJson(*resaved), expected);
}

TEST_F(SaveLoadManager, UnreadableSaveGoesIntoTheLogWhenNoFileCanBeWritten) {
    folder.Write("blocker", "a file where the data folder should be");
    engine::Paths::SetDataDirectoryOverride(folder / "blocker" / "data");
    PlaySomeProgress();
    Saves::Save();
    store.DeleteKey("vk_chunk_2");
    const std::string left = SaveChunks::Salvage(store);

    Saves::Load();
    ExpectNewGame();
    EXPECT_TRUE(log.Contains("could not be kept")) << log.Text();
    EXPECT_TRUE(log.Contains(left));
}

TEST_F(SaveLoadManager, SaveAndLoadAreSkippedWhileOneIsRunning) {
    PlaySomeProgress();
    Saves::saveLoadBlocked = true;
    Saves::Save();
    EXPECT_FALSE(store.HasKey("vk_length"));
    EXPECT_EQ(store.flushes, 0);

    Saves::saveLoadBlocked = false;
    Saves::Save();
    PlayOnWithoutSaving();
    Saves::saveLoadBlocked = true;
    Saves::Load();
    EXPECT_EQ(PlayerManager::GoldCount(), 800u) << "a load while blocked applies nothing";
    EXPECT_TRUE(Saves::saveLoadBlocked);

    Saves::saveLoadBlocked = false;
    Saves::Load();
    ExpectProgressPlayed();
    EXPECT_FALSE(Saves::saveLoadBlocked);
}

TEST_F(SaveLoadManager, ProgressThatSavesItselfWritesTheStoreAndALoadBringsItBack) {
    PlayerManager::SetBestScore(900);
    EXPECT_EQ(store.flushes, 1);
    PlayerManager::IncrementGear(50);

    Saves::Load();
    EXPECT_EQ(PlayerManager::BestScore(), 900u);
    EXPECT_EQ(PlayerManager::GoldCount(), 0u);
}

}  // namespace
