#include "game/core/SaveLoadManager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/EscapedText.h"
#include "engine/core/Log.h"
#include "engine/serialization/Base64.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Paths.h"
#include "engine/time/Clock.h"
#include "game/app/BBootupFlowManager.h"
#include "game/app/BSponsorshipManager.h"
#include "game/app/GameNotifications.h"
#include "game/core/BattleManager.h"
#include "game/core/SaveLoadManagerBinaryForm.h"
#include "game/core/SaveMending.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/util/BAudioManager.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

// A file name in the folder that no file has yet: the stem, then "-1", "-2", ... when taken.
std::filesystem::path FreeFileName(const std::filesystem::path& _folder, const std::string& _stem) {
    std::filesystem::path file = _folder / (_stem + ".txt");
    std::error_code error;
    for (int n = 1; std::filesystem::exists(file, error); ++n) file = _folder / fmt::format("{}-{}.txt", _stem, n);
    return file;
}

// Keeps the text of a save about to be erased in the data directory, so that a player's progress
// is never thrown away without a copy; when no file can be written the text goes into the log.
void KeepUnreadableSave(const std::string& _text, const std::string& _reason) {
    const std::filesystem::path folder = engine::Paths::DataDirectory();
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::UtcNow());
    const std::string stem = fmt::format("unreadable-save-{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = FreeFileName(folder, stem);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << _text;
    out.close();
    if (out) {
        engine::Log::Error("the save cannot be read ({}); starting a new game, the old save's text is kept in {}", _reason,
                           file.string());
    } else {
        engine::Log::Error("the save cannot be read ({}); starting a new game, and its text could not be kept in {}, "
                           "so here it is: {}",
                           _reason, file.string(), engine::EscapedText(_text));
    }
}

}  // namespace

SaveLoadManager::SaveLoadManager()
    : spawnerData(GiftSpawner()), musicMuted(BAudioManager::MusicMuted), sfxMuted(BAudioManager::SfxMuted) {}

void SaveLoadManager::Save() {
    if (saveLoadBlocked) return;
    saveLoadBlocked = true;
    Write(Capture(), engine::KeyValueStore::Current());
    saveLoadBlocked = false;
}

void SaveLoadManager::Load() {
    // A save still being committed is let finish first, so what is loaded is what the disk holds.
    engine::KeyValueStore::Current().WaitForWrites();
    if (!LoadStored()) SaveDefaultValues();
}

void SaveLoadManager::SaveDefaultValues() {
    const SaveLoadManager defaults;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.DeleteAll();
    Write(defaults, store);
    // The store reads back what was just written even when the flush failed; should it still not
    // give the record back, the defaults are put in place directly rather than starting over.
    if (!LoadStored()) {
        engine::Log::Error("the new game's save does not read back; playing on with its values unsaved");
        if (!saveLoadBlocked) Apply(defaults);
    }
}

engine::Expected<SaveLoadManager> SaveLoadManager::ReadStored(const engine::KeyValueStore& _store) {
    engine::Expected<std::string> text = SaveChunks::Read(_store);
    if (!text) return text.Error();
    return Decode(*text);
}

std::string SaveLoadManager::Encode(const SaveLoadManager& _record) {
    const engine::Expected<std::vector<std::uint8_t>> bytes = Utilities::ObjectToByteArray(_record);
    SK_ASSERT(bytes.HasValue(), "the save record does not fit its own layout: " + bytes.Error().message);
    return engine::Base64Encode(*bytes);
}

engine::Expected<SaveLoadManager> SaveLoadManager::Decode(std::string_view _text) {
    const engine::Expected<std::vector<std::uint8_t>> bytes = engine::Base64Decode(_text);
    if (!bytes) return engine::DataError{"the text is not Base64: " + bytes.Error().message};
    return Utilities::ByteArrayToObject<SaveLoadManager>(*bytes);
}

void SaveLoadManager::MendImpossibleValues() {
    if (playerData) playerData->MendImpossibleValues("playerData");
    if (spawnerData) spawnerData->MendImpossibleValues("spawnerData");
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    // These two only count down from their new-game values (the revive countdown restarts at 2 or 3).
    const SaveLoadManager newGame;
    SaveMending::KeepWithin("battlesSinceStarted", battlesSinceStarted, 0, Most);
    SaveMending::KeepWithin("roomsTIllFirstHeartShard", roomsTIllFirstHeartShard, 0, newGame.roomsTIllFirstHeartShard);
    SaveMending::KeepWithin("roundsSinceReviveOpportunity", roundsSinceReviveOpportunity, 0, newGame.roundsSinceReviveOpportunity);
    SaveMending::KeepWithin("roomsTillSeenSponsorshipBot", roomsTillSeenSponsorshipBot, 0, Most);
    SaveMending::KeepWithin("idleEarnGoldCache", idleEarnGoldCache, 0, Most);
}

SaveLoadManager SaveLoadManager::Capture() {
    SaveLoadManager record;
    record.playerData = PlayerManager::Instance();
    record.spawnerData = GiftSpawner::Instance();
    record.inTutorial = BTutorialManager::InTutorial;
    record.shownCharacterSwap = BTutorialManager::ShownCharacterSwap;
    record.shownTimer = BTutorialManager::ShownTimer;
    record.shownStun = BTutorialManager::ShownStun;
    record.shownCharge = BTutorialManager::ShownChargeAttackTutorial;
    record.shownCounter = BTutorialManager::ShownCounterAttackTutorial;
    record.battlesSinceStarted = BTutorialManager::BattlesSinceStarted;
    record.roomsTIllFirstHeartShard = BTutorialManager::RoomsTillFirstHeartShard;
    record.roundsSinceReviveOpportunity = BattleManager::RoundsSinceLastReviveOpportunity;
    record.musicMuted = BAudioManager::MusicMuted;
    record.sfxMuted = BAudioManager::SfxMuted;
    record.hasSeenAgreement = BBootupFlowManager::hasSeenAgreement;
    record.roomsTillSeenSponsorshipBot = BSponsorshipManager::RoomsTilCanSeeSponsorshipBot;
    record.allowNotifications = GameNotifications::AllowNotifications;
    record.appPauseTime = BIdleEarnMod::AppPauseTime;
    record.idleEarnGoldCache = BIdleEarnMod::GearCache;
    return record;
}

void SaveLoadManager::Apply(const SaveLoadManager& _record) {
    PlayerManager::ReplaceInstance(_record.playerData ? *_record.playerData : PlayerManager());
    GiftSpawner::ReplaceInstance(_record.spawnerData ? *_record.spawnerData : GiftSpawner());
    BTutorialManager::InTutorial = _record.inTutorial;
    BTutorialManager::ShownCharacterSwap = _record.shownCharacterSwap;
    BTutorialManager::ShownTimer = _record.shownTimer;
    BTutorialManager::ShownStun = _record.shownStun;
    BTutorialManager::ShownChargeAttackTutorial = _record.shownCharge;
    BTutorialManager::ShownCounterAttackTutorial = _record.shownCounter;
    BTutorialManager::BattlesSinceStarted = _record.battlesSinceStarted;
    BTutorialManager::RoomsTillFirstHeartShard = _record.roomsTIllFirstHeartShard;
    BattleManager::RoundsSinceLastReviveOpportunity = _record.roundsSinceReviveOpportunity;
    BAudioManager::MusicMuted = _record.musicMuted;
    BAudioManager::SfxMuted = _record.sfxMuted;
    BBootupFlowManager::hasSeenAgreement = _record.hasSeenAgreement;
    BSponsorshipManager::RoomsTilCanSeeSponsorshipBot = _record.roomsTillSeenSponsorshipBot;
    GameNotifications::AllowNotifications = _record.allowNotifications;
    BIdleEarnMod::AppPauseTime = _record.appPauseTime;
    BIdleEarnMod::GearCache = _record.idleEarnGoldCache;
}

void SaveLoadManager::Write(const SaveLoadManager& _record, engine::KeyValueStore& _store) {
    SaveChunks::Write(_store, Encode(_record));
    // The text is made here; the disk commit runs on the store's writer thread, off the frame. A
    // failed flush keeps the changes pending (and says so); the next save's flush, or the app's
    // PendingFlushRetry a little later, writes them.
    _store.FlushInBackground();
}

bool SaveLoadManager::LoadStored() {
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!SaveChunks::Present(store)) {
        engine::Log::Info("no save yet: starting a new game");
        return false;
    }
    engine::Expected<SaveLoadManager> record = ReadStored(store);
    if (!record) {
        KeepUnreadableSave(SaveChunks::Salvage(store), record.Error().message);
        return false;
    }
    if (saveLoadBlocked) return true;
    saveLoadBlocked = true;
    record->MendImpossibleValues();
    Apply(*record);
    saveLoadBlocked = false;
    return true;
}

}  // namespace game
