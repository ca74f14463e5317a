#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/Expected.h"
#include "engine/serialization/NrbfPrimitive.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PersistedFields.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveChunks.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// Everything the game keeps between sessions, as one record written whole on every save and read
// whole on every load: the progress object, the gift schedule, and the flags and counters other
// parts keep in statics. It is stored as MS-NRBF bytes in Base64 text, cut into chunks of 100
// characters under "vk_chunk_{0}" with their count under "vk_length" in the current key-value
// store. Main thread only.
class SaveLoadManager {
public:
    static constexpr std::size_t chunkSize = SaveChunks::chunkSize;
    static constexpr std::string_view prefixKey = SaveChunks::prefixKey;
    static constexpr std::string_view lengthKey = SaveChunks::lengthKey;
    // The library the game's saved classes belong to in the stream.
    static constexpr std::string_view LibraryName = "Skerry, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Set while a save or a load applies its values: a save or load asked for meanwhile (by code
    // those values reach) is skipped.
    static inline bool saveLoadBlocked = false;

    // A new game's record: no progress object, a fresh gift schedule stamped now, the tutorial on,
    // the countdowns at 3, 2 and 20, notifications allowed, the agreement not seen, and the mute
    // switches as they are now.
    SaveLoadManager();

    // Writes the whole live state as one record and flushes the store once, in the background: the
    // frame makes the record's text, the store's writer thread commits it. Skipped while another
    // save or load runs.
    static void Save();
    // Waits for a save still being committed, then reads the stored record and puts it in place: PlayerManager::Instance and GiftSpawner::Instance
    // are replaced and every flag goes back to its owner. With no save, or one that cannot be read,
    // the game resets to defaults (SaveDefaultValues); an unreadable save's text is first kept in
    // the data directory.
    static void Load();
    // Erases the whole store, writes a new game's record and loads it.
    static void SaveDefaultValues();
    // Puts a new game's values in place of the live ones; the store is not touched.
    static void ApplyNewGame() { Apply(SaveLoadManager()); }
    // The record the store holds, or why it cannot be used ("no save" when there is none). Reads
    // only; the store and the live state are not touched.
    static engine::Expected<SaveLoadManager> ReadStored(const engine::KeyValueStore& _store);
    // The Base64 text of the record, as the store keeps it in chunks.
    static std::string Encode(const SaveLoadManager& _record);
    // The record a Base64 text holds, or why it holds none.
    static engine::Expected<SaveLoadManager> Decode(std::string_view _text);

    // A record read from the store, before a load puts it in place: every value play cannot
    // produce, here and in the progress and gift records, goes to the nearest one it can, one log
    // line each (SaveMending).
    void MendImpossibleValues();

    // Walks the saved members in their saved order as (name, member): read-only to save them,
    // writable to load into them.
    template <PersistedSelf<SaveLoadManager> Self, class Visitor>
    static void VisitPersisted(Self& _self, Visitor&& _visit) {
        _visit("playerData", _self.playerData);
        _visit("spawnerData", _self.spawnerData);
        _visit("inTutorial", _self.inTutorial);
        _visit("shownCharacterSwap", _self.shownCharacterSwap);
        _visit("shownTimer", _self.shownTimer);
        _visit("shownStun", _self.shownStun);
        _visit("shownCharge", _self.shownCharge);
        _visit("shownCounter", _self.shownCounter);
        _visit("battlesSinceStarted", _self.battlesSinceStarted);
        _visit("roomsTIllFirstHeartShard", _self.roomsTIllFirstHeartShard);
        _visit("roundsSinceReviveOpportunity", _self.roundsSinceReviveOpportunity);
        _visit("musicMuted", _self.musicMuted);
        _visit("sfxMuted", _self.sfxMuted);
        _visit("hasSeenAgreement", _self.hasSeenAgreement);
        _visit("roomsTillSeenSponsorshipBot", _self.roomsTillSeenSponsorshipBot);
        _visit("allowNotifications", _self.allowNotifications);
        _visit("appPauseTime", _self.appPauseTime);
        _visit("idleEarnGoldCache", _self.idleEarnGoldCache);
    }

    // None in a new game's record; a load then starts a fresh progress object.
    std::optional<PlayerManager> playerData;
    // None only in a record read from a stream that holds null; a load then starts a fresh one.
    std::optional<GiftSpawner> spawnerData;
    bool inTutorial = true;
    bool shownCharacterSwap = false;
    bool shownTimer = false;
    bool shownStun = false;
    bool shownCharge = false;
    bool shownCounter = false;
    std::int32_t battlesSinceStarted = 0;
    std::int32_t roomsTIllFirstHeartShard = 2;
    std::int32_t roundsSinceReviveOpportunity = 3;
    bool musicMuted;
    bool sfxMuted;
    bool hasSeenAgreement = false;
    std::int32_t roomsTillSeenSponsorshipBot = 20;
    bool allowNotifications = true;
    // The zero date-time (ticks 0) means the app has no pause on record.
    engine::nrbf::DateTime appPauseTime;
    std::int32_t idleEarnGoldCache = 0;

private:
    // The record of the live values: progress, gift schedule and every owner's flag.
    static SaveLoadManager Capture();
    // Puts the record's values in place of the live ones.
    static void Apply(const SaveLoadManager& _record);
    // Writes the record's chunks into the store and starts its one flush.
    static void Write(const SaveLoadManager& _record, engine::KeyValueStore& _store);
    // Reads the stored record and applies it unless a save or load is running; false when the
    // store holds no usable record (an unreadable one is kept in a file first).
    static bool LoadStored();
};

}  // namespace game
