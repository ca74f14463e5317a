#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/AcquiredStats.h"
#include "game/core/GameEnums.h"
#include "game/core/HeroinePick.h"
#include "game/core/ObjectiveManager.h"
#include "game/core/OrderedMap.h"
#include "game/core/PersistedFields.h"

namespace game {

// Everything the player owns and has achieved: gold ("gear" in operation names), heart shards,
// best score, global map progress, the heroines and which one is active, their upgrades,
// experience, power level and promotion, mods and chips, lifetime counters and the two difficulty
// values. One record exists (Instance) and it is what the save writes and the load replaces.
// The run's score, the heroines' health and the run counters are statics beside it, not saved.
// All operations are static and act on Instance unless they say otherwise.
class PlayerManager {
public:
    static constexpr int MaxPowerLevel = 30;
    static constexpr int MaxPromotion = 2;
    static constexpr int MaxModUpgrade = 5;
    static constexpr std::size_t ModCount = 10;
    // Global progress of one full loop of the map.
    static constexpr std::uint32_t ProgressPerMapLoop = 360;


    // The one progress record, made fresh on first use.
    static PlayerManager& Instance();
    // Puts a loaded record in place of the current one. Instance keeps its address, so a
    // reference taken before reads the loaded values.
    static void ReplaceInstance(PlayerManager _progress);

    // Raised with (old, new) before the run's score changes.
    static inline engine::Event<std::uint32_t, std::uint32_t> HandleScoreChanged;
    // Raised with (old, new) after gold was gained or spent.
    static inline engine::Event<std::uint32_t, std::uint32_t> HandleGoldCollected;
    // Raised with (old, new) before the heart-shard count changes.
    static inline engine::Event<std::uint32_t, std::uint32_t> HandleHeartShardCollected;
    // Raised with the new heroine before she becomes the active one.
    static inline engine::Event<Alien> HandleCharacterChange;

    // Each heroine's health during a run; her agent reads and writes her field directly, so her
    // health survives swapping heroines.
    static inline float CinderjackHealth = 0.0f;
    static inline float ZipstreakHealth = 0.0f;
    static inline float VoltcragHealth = 0.0f;
    static inline std::int32_t EnemiesDefeatedInRun = 0;
    static inline std::int32_t SecretRoomVisitedInRun = 0;

    // Currencies, score and counters.
    static std::uint32_t GoldCount() { return Instance().goldCount; }
    // Adds gold up to the cap of the current promotion, then raises HandleGoldCollected; the
    // lifetime gold counts only what was kept. Does not save.
    static void IncrementGear(std::uint32_t _amount);
    // Takes gold away, leaving 0 when there is less, then raises HandleGoldCollected. Does not save.
    static void DecrementGear(std::uint32_t _amount);
    static std::uint32_t HeartShardCount() { return Instance().heartShardCount; }
    // Raises HandleHeartShardCollected, stores and saves; nothing when unchanged.
    static void SetHeartShardCount(std::uint32_t _count);
    static std::uint32_t CurrentScore() { return currentScore; }
    // Raises HandleScoreChanged, then stores; nothing when unchanged.
    static void SetCurrentScore(std::uint32_t _score);
    static std::uint32_t BestScore() { return Instance().bestScore; }
    // Stores and saves.
    static void SetBestScore(std::uint32_t _score);
    // A new room was entered: the score rises by the score modifier, and for an ordinary room
    // (not _special) the global progress too.
    static void IncrementProgress(bool _special);
    // A new run: score (raising its event if it changes) and run counters back to 0.
    static void ResetStreakScore();
    static std::uint32_t GlobalProgress() { return Instance().globalProgressUnclamped; }
    static void ResetGlobalProgress() { Instance().globalProgressUnclamped = 0; }
    static std::uint32_t MapLoops() { return GlobalProgress() / ProgressPerMapLoop; }
    static std::int64_t EnemiesDefeated() { return Instance().enemiesDefeated; }
    static void IncrementEnemiesDefeated() { ++Instance().enemiesDefeated; }
    static std::int64_t RoundsPlayed() { return Instance().roundsPlayed; }
    static void IncrementRoundsPlayed() { ++Instance().roundsPlayed; }
    static std::int64_t GearCollected() { return Instance().gearCollected; }
    static ObjectiveManager& Objectives() { return Instance().objectives; }
    static float DifficultyCurveValue() { return Instance().difficultyCurveValue; }
    static void SetDifficultyCurveValue(float _value) { Instance().difficultyCurveValue = _value; }
    static float DifficultyWeightIndex() { return Instance().difficultyWeightIndex; }
    static void SetDifficultyWeightIndex(float _value) { Instance().difficultyWeightIndex = _value; }
    static OrderedMap<ChipType, std::int32_t>& ChipInventory() { return Instance().chipInventory; }
    // How many chips of the kind are owned; a damaged negative count owns none.
    static std::int32_t ChipsOwned(ChipType _kind) {
        const std::int32_t* count = ChipInventory().Find(_kind);
        return count && *count > 0 ? *count : 0;
    }

    // Heroines.
    static int NumberofGirlUnlocked() { return static_cast<int>(Instance().unlockedGirls.size()); }
    static bool IsGirlUnlocked(Alien _girl);
    // The active heroine; None before one is chosen.
    static Alien GetActiveAlien();
    // Makes an unlocked heroine the active one, raising HandleCharacterChange first; ignored for
    // a locked one.
    static void SetActiveGirl(Alien _girl);
    // Unlocks a heroine (one of the three, never None) at full health; ignored if she already is.
    static void UnlockGirl(Alien _girl);
    // The heroine to offer next: with one unlocked, the one after the active heroine in the order
    // Cinderjack, Zipstreak, Voltcrag (wrapping); otherwise the first still locked; None when
    // nothing is left.
    static Alien GetNextGirlForUnlocked();
    // Every heroine, unlocked or not, to her full health.
    static void HealAllGirls();
    // The heroine agent in the scene, if any, to full health.
    static void HealActiveGirl();
    static int GetNumberOfAliveAliens();
    // No unlocked heroine has health left (also true with none unlocked).
    static bool AreAllGirlsDead();
    // After a heroine fell in battle: the one heroine left able to fight, or, with all three
    // unlocked and more than one able, the heroine-select overlay opened for the player to choose
    // (the caller makes the choice active). Any other state is an out-of-range error.
    static HeroinePick SwitchToNextZelInBattle();
    // That heroine's purchases; None is an out-of-range error.
    AcquiredStats& GetAcquiredStatForGirl(Alien _girl);
    const AcquiredStats& GetAcquiredStatForGirl(Alien _girl) const;
    AcquiredStats& CinderjackAcquiredStats() { return cinderjackAcquiredStats; }
    AcquiredStats& ZipstreakAcquiredStats() { return zipstreakAcquiredStats; }
    AcquiredStats& VoltcragAcquiredStats() { return voltcragAcquiredStats; }

    // Experience, level and promotion.
    static int XP() { return Instance().xp; }
    static int PowerLevel() { return Instance().powerLevel; }
    static int CurrentPromotion() { return Instance().promotion; }
    static int PromotionLevel() { return CurrentPromotion(); }
    // 10 before the first promotion, 20 after it, 30 after the second.
    static int GetLevelCap();
    // Experience needed to leave that power level; 0 above 30.
    static int GetTargetXP(int _powerLevel);
    // A finished run's experience: 15 per point of score, 5 per secret room and 30, 50 or 75 per
    // enemy (the rate by the run's enemy count: below 6, below 14, 14 and more). Nothing at
    // level 30.
    static void IncreaseXP(int _score, int _enemiesDefeated, int _secretRoomsFound);
    // Raises the level as often as the experience allows, up to the cap of the promotion; at the
    // cap the experience keeps growing above the target.
    static void AttemptLevelUp();
    static void ZeroOutXP() { Instance().xp = 0; }
    static void IncreaseXPForDebug(int _amount);
    // Debug: raises the level to _val (at most the cap) and clears the experience; never lowers it.
    static void SetPowerLevel(int _val);
    // At level 10 (first promotion) or 20 (second): one level up, experience and gold to 0, every
    // heroine's upgrades and every mod's level reset, difficulty back to the start. Nothing at any
    // other level or promotion.
    static void Promote();

    // Mods. A mod is named in the slots by its position in ModType; -1 is an empty slot.
    static void UnlockMod(ModType _type);
    static bool IsModUnlocked(ModType _type);
    // The unlocked mods in ModType order.
    static std::vector<ModType> GetUnlockedMods();
    // One level more for an unlocked mod below level 5.
    static void UpgradeMod(ModType _type);
    static int GetModUpgrade(ModType _type);
    static int NumberOfUpgrades(ModType _type) { return GetModUpgrade(_type); }
    // Puts an unlocked mod into the slot, taking it out of the other slot first.
    static void EquipModSlot1(ModType _type);
    static void EquipModSlot2(ModType _type);
    static void UnequipModSlot1() { Instance().equippedMod1 = -1; }
    static void UnequipModSlot2() { Instance().equippedMod2 = -1; }
    static bool IsModInSlot1() { return Instance().equippedMod1 != -1; }
    static bool IsModInSlot2() { return Instance().equippedMod2 != -1; }
    static bool IsModInSlot1(ModType _type);
    static bool IsModInSlot2(ModType _type);
    static bool IsModEquipped(ModType _type) { return IsModInSlot1(_type) || IsModInSlot2(_type); }
    // The mod in the slot; an empty slot is an out-of-range error (ask IsModInSlot1 first).
    static ModType GetModSlot1();
    static ModType GetModSlot2();
    static std::int32_t SlotOneIndex() { return Instance().equippedMod1; }
    static std::int32_t SlotTwoIndex() { return Instance().equippedMod2; }

    // A loaded record, before it is put in place: every value play cannot produce (an unknown or
    // repeated heroine, a heroine index outside the unlocked list, an unknown chip or mod, a
    // negative count, gold over the cap of the promotion, a level outside its promotion, a slot
    // holding a locked mod) goes to the nearest one it can, one log line each; _path names the
    // record in those lines.
    void MendImpossibleValues(std::string_view _path);

    // Walks the saved members in their saved order as (name, member): read-only to save them,
    // writable to load into them.
    template <PersistedSelf<PlayerManager> Self, class Visitor>
    static void VisitPersisted(Self& _self, Visitor&& _visit) {
        _visit("goldCount", _self.goldCount);
        _visit("heartShardCount", _self.heartShardCount);
        _visit("bestScore", _self.bestScore);
        _visit("globalProgressUnclamped", _self.globalProgressUnclamped);
        _visit("unlockedGirlIndex", _self.unlockedGirlIndex);
        _visit("unlockedGirls", _self.unlockedGirls);
        _visit("unlockedLumtrina", _self.unlockedLumtrina);
        _visit("cinderjackAcquiredStats", _self.cinderjackAcquiredStats);
        _visit("zipstreakAcquiredStats", _self.zipstreakAcquiredStats);
        _visit("voltcragAcquiredStats", _self.voltcragAcquiredStats);
        _visit("objectives", _self.objectives);
        _visit("xp", _self.xp);
        _visit("powerLevel", _self.powerLevel);
        _visit("promotion", _self.promotion);
        _visit("chipInventory", _self.chipInventory);
        _visit("unlockedMods", _self.unlockedMods);
        _visit("equippedMod1", _self.equippedMod1);
        _visit("equippedMod2", _self.equippedMod2);
        _visit("modUpgrade", _self.modUpgrade);
        _visit("enemiesDefeated", _self.enemiesDefeated);
        _visit("gearCollected", _self.gearCollected);
        _visit("roundsPlayed", _self.roundsPlayed);
        _visit("difficultyWeightIndex", _self.difficultyWeightIndex);
        _visit("difficultyCurveValue", _self.difficultyCurveValue);
    }

private:
    static float& HealthOf(Alien _girl);
    static float FullHealthOf(Alien _girl);
    static void EquipSlot(std::int32_t& _slot, std::int32_t& _otherSlot, ModType _type);
    static ModType ModInSlot(std::int32_t _slot, const char* _slotName);

    std::uint32_t goldCount = 0;
    std::uint32_t heartShardCount = 0;
    std::uint32_t bestScore = 0;
    std::uint32_t globalProgressUnclamped = 0;
    std::int32_t unlockedGirlIndex = -1;
    std::vector<Alien> unlockedGirls;
    bool unlockedLumtrina = false;
    AcquiredStats cinderjackAcquiredStats;
    AcquiredStats zipstreakAcquiredStats;
    AcquiredStats voltcragAcquiredStats;
    ObjectiveManager objectives;
    std::int32_t xp = 0;
    std::int32_t powerLevel = 1;
    std::int32_t promotion = 0;
    OrderedMap<ChipType, std::int32_t> chipInventory{
        {ChipType::Defense, 0}, {ChipType::Power, 0}, {ChipType::Utility, 0}, {ChipType::Wildcard, 0}};
    std::bitset<ModCount> unlockedMods;
    std::int32_t equippedMod1 = -1;
    std::int32_t equippedMod2 = -1;
    OrderedMap<ModType, std::int32_t> modUpgrade;
    std::int64_t enemiesDefeated = 0;
    std::int64_t gearCollected = 0;
    std::int64_t roundsPlayed = 0;
    float difficultyWeightIndex = 0.0f;
    float difficultyCurveValue = 0.0f;

    static inline std::uint32_t currentScore = 0;
};

}  // namespace game
