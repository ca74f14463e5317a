// NRBF against JSON for a record shaped like the game's save: the same data built into each
// format and written out, then read back and picked apart into plain fields again. Run with
// --benchmark_filter=Save to see the four side by side; the counters give the encoded sizes.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Base64.h"
#include "engine/serialization/NrbfArrayObject.h"
#include "engine/serialization/NrbfClassObject.h"
#include "engine/serialization/NrbfCollections.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

using namespace engine::nrbf;

namespace {

const std::string Library = "Skerry, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct Stats {
    std::int32_t health = 0, stamina = 0, attack = 0, shield = 0;
    bool aura = false, x2Attack = false, x3Attack = false;
    std::vector<bool> auras;
    std::int32_t equippedAura = -1;
};

struct Progress {
    std::uint32_t gold = 0, shards = 0, bestScore = 0, globalProgress = 0;
    std::int32_t girlIndex = 0;
    std::vector<std::int32_t> girls;
    bool lumtrina = false;
    std::array<Stats, 3> stats;
    std::uint32_t narrativePercent = 0, giftPercent = 0;
    std::int32_t xp = 0, powerLevel = 0, promotion = 0;
    std::map<std::int32_t, std::int32_t> chips;
    std::vector<bool> mods;
    std::int32_t mod1 = 0, mod2 = 0;
    std::map<std::int32_t, std::int32_t> modUpgrades;
    std::int64_t enemies = 0, gear = 0, rounds = 0;
    float weightIndex = 0, curveValue = 0;
};

struct SaveData {
    Progress player;
    std::int64_t lastGiftTicks = 0;
    std::int32_t roundsSinceEarn = 0, giftTier = 0;
    bool inTutorial = false, shownSwap = false, shownTimer = false, shownStun = false, shownCharge = false,
         shownCounter = false;
    std::int32_t battles = 0, roomsTillShard = 0, roundsSinceRevive = 0;
    bool musicMuted = false, sfxMuted = false, seenAgreement = false;
    std::int32_t roomsTillSponsor = 0;
    bool notifications = false;
    std::int64_t pauseTicks = 0;
    std::int32_t idleCache = 0;
};

SaveData Synthetic() {
    SaveData save;
    Progress& p = save.player;
    p.gold = 123456;
    p.shards = 17;
    p.bestScore = 987654;
    p.globalProgress = 42;
    p.girlIndex = 2;
    p.girls = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        p.stats[i] = Stats{10 + i, 8 + i, 5 + i, 3 + i, true, i > 0, i > 1, std::vector<bool>(10, i % 2 == 0), i};
    }
    p.narrativePercent = 60;
    p.giftPercent = 75;
    p.xp = 48213;
    p.powerLevel = 31;
    p.promotion = 2;
    p.chips = {{1, 12}, {2, 4}, {3, 9}, {4, 1}};
    p.mods = std::vector<bool>(10, true);
    p.mod1 = 3;
    p.mod2 = 8;
    for (std::int32_t mod = 0; mod < 10; ++mod) p.modUpgrades[mod] = mod % 4;
    p.enemies = 5321;
    p.gear = 912345;
    p.rounds = 377;
    p.weightIndex = 4.5f;
    p.curveValue = 0.8125f;
    save.lastGiftTicks = 638'400'000'000'000'000;
    save.roundsSinceEarn = 3;
    save.battles = 219;
    save.roomsTillShard = 2;
    save.roundsSinceRevive = 3;
    save.roomsTillSponsor = 20;
    save.notifications = true;
    save.pauseTicks = 638'400'000'123'456'789;
    save.idleCache = 250;
    return save;
}

// --- NRBF ---------------------------------------------------------------------------------

Value Enum(const char* _type, std::int32_t _value) { return MakeEnum(_type, Library, _value); }

ClassPtr EnumMap(const char* _keyType, const std::map<std::int32_t, std::int32_t>& _map) {
    std::vector<std::pair<Value, Value>> pairs;
    for (const auto& [key, value] : _map) pairs.emplace_back(Enum(_keyType, key), value);
    return MakeDictionary(ItemType::OfEnum(_keyType, Library), ItemType::OfPrimitive(PrimitiveType::Int32), std::move(pairs));
}

ClassPtr ToNrbf(const SaveData& _save) {
    const Progress& p = _save.player;
    auto player = std::make_shared<ClassObject>("PlayerManager", Library);
    player->Add("goldCount", p.gold).Add("heartShardCount", p.shards).Add("bestScore", p.bestScore);
    player->Add("globalProgressUnclamped", p.globalProgress).Add("unlockedGirlIndex", p.girlIndex);
    std::vector<Value> girls;
    for (const std::int32_t girl : p.girls) girls.push_back(Enum("Alien", girl));
    player->AddObject("unlockedGirls", MakeList(ItemType::OfEnum("Alien", Library), std::move(girls)));
    player->Add("unlockedLumtrina", p.lumtrina);
    const char* statNames[] = {"cinderjackAcquiredStats", "zipstreakAcquiredStats", "voltcragAcquiredStats"};
    for (int i = 0; i < 3; ++i) {
        const Stats& s = p.stats[i];
        auto stats = std::make_shared<ClassObject>("AcquiredStats", Library);
        stats->Add("health", s.health).Add("stamina", s.stamina).Add("attack", s.attack).Add("shield", s.shield);
        stats->Add("auraUnlocked", s.aura).Add("x2AttackUnlocked", s.x2Attack).Add("x3AttackUnlocked", s.x3Attack);
        stats->AddObject("unlockedAuras", MakeBitArray(s.auras)).Add("EquippedAuraIndex", s.equippedAura);
        player->AddObject(statNames[i], stats);
    }
    auto objectives = std::make_shared<ClassObject>("ObjectiveManager", Library);
    objectives->Add("NextNarrativeObjectivePercent", p.narrativePercent).Add("NextGiftObjectivePercent", p.giftPercent);
    player->AddObject("objectives", objectives);
    player->Add("xp", p.xp).Add("powerLevel", p.powerLevel).Add("promotion", p.promotion);
    player->AddObject("chipInventory", EnumMap("ChipType", p.chips)).AddObject("unlockedMods", MakeBitArray(p.mods));
    player->Add("equippedMod1", p.mod1).Add("equippedMod2", p.mod2).AddObject("modUpgrade", EnumMap("ModType", p.modUpgrades));
    player->Add("enemiesDefeated", p.enemies).Add("gearCollected", p.gear).Add("roundsPlayed", p.rounds);
    player->Add("difficultyWeightIndex", p.weightIndex).Add("difficultyCurveValue", p.curveValue);

    auto spawner = std::make_shared<ClassObject>("GiftSpawner", Library);
    spawner->Add("TimeSinceLastFreeGift", DateTime{_save.lastGiftTicks, DateTimeKind::Utc});
    spawner->Add("RoundsSinceLastEarnOppurtunty", _save.roundsSinceEarn).Add("FreeGiftWaitTier", _save.giftTier);

    auto root = std::make_shared<ClassObject>("SaveLoadManager", Library);
    root->AddObject("playerData", player).AddObject("spawnerData", spawner);
    root->Add("inTutorial", _save.inTutorial).Add("shownCharacterSwap", _save.shownSwap).Add("shownTimer", _save.shownTimer);
    root->Add("shownStun", _save.shownStun).Add("shownCharge", _save.shownCharge).Add("shownCounter", _save.shownCounter);
    root->Add("battlesSinceStarted", _save.battles).Add("roomsTIllFirstHeartShard", _save.roomsTillShard);
    root->Add("roundsSinceReviveOpportunity", _save.roundsSinceRevive).Add("musicMuted", _save.musicMuted);
    root->Add("sfxMuted", _save.sfxMuted).Add("hasSeenAgreement", _save.seenAgreement);
    root->Add("roomsTillSeenSponsorshipBot", _save.roomsTillSponsor).Add("allowNotifications", _save.notifications);
    root->Add("appPauseTime", DateTime{_save.pauseTicks, DateTimeKind::Utc}).Add("idleEarnGoldCache", _save.idleCache);
    return root;
}

std::map<std::int32_t, std::int32_t> FromEnumMap(const ClassPtr& _dictionary) {
    std::map<std::int32_t, std::int32_t> map;
    for (const auto& [key, value] : ReadDictionary(_dictionary).Value()) map[ReadEnum(key).Value()] = *value.As<std::int32_t>();
    return map;
}

SaveData FromNrbf(const ClassObject& _root) {
    SaveData save;
    const ClassPtr player = _root.GetObject("playerData").Value();
    Progress& p = save.player;
    p.gold = player->GetUInt32("goldCount").Value();
    p.shards = player->GetUInt32("heartShardCount").Value();
    p.bestScore = player->GetUInt32("bestScore").Value();
    p.globalProgress = player->GetUInt32("globalProgressUnclamped").Value();
    p.girlIndex = player->GetInt32("unlockedGirlIndex").Value();
    for (const Value& girl : ReadList(player->GetObject("unlockedGirls").Value()).Value()) p.girls.push_back(ReadEnum(girl).Value());
    p.lumtrina = player->GetBoolean("unlockedLumtrina").Value();
    const char* statNames[] = {"cinderjackAcquiredStats", "zipstreakAcquiredStats", "voltcragAcquiredStats"};
    for (int i = 0; i < 3; ++i) {
        const ClassPtr stats = player->GetObject(statNames[i]).Value();
        Stats& s = p.stats[i];
        s.health = stats->GetInt32("health").Value();
        s.stamina = stats->GetInt32("stamina").Value();
        s.attack = stats->GetInt32("attack").Value();
        s.shield = stats->GetInt32("shield").Value();
        s.aura = stats->GetBoolean("auraUnlocked").Value();
        s.x2Attack = stats->GetBoolean("x2AttackUnlocked").Value();
        s.x3Attack = stats->GetBoolean("x3AttackUnlocked").Value();
        s.auras = ReadBitArray(stats->GetObject("unlockedAuras").Value()).Value();
        s.equippedAura = stats->GetInt32("EquippedAuraIndex").Value();
    }
    const ClassPtr objectives = player->GetObject("objectives").Value();
    p.narrativePercent = objectives->GetUInt32("NextNarrativeObjectivePercent").Value();
    p.giftPercent = objectives->GetUInt32("NextGiftObjectivePercent").Value();
    p.xp = player->GetInt32("xp").Value();
    p.powerLevel = player->GetInt32("powerLevel").Value();
    p.promotion = player->GetInt32("promotion").Value();
    p.chips = FromEnumMap(player->GetObject("chipInventory").Value());
    p.mods = ReadBitArray(player->GetObject("unlockedMods").Value()).Value();
    p.mod1 = player->GetInt32("equippedMod1").Value();
    p.mod2 = player->GetInt32("equippedMod2").Value();
    p.modUpgrades = FromEnumMap(player->GetObject("modUpgrade").Value());
    p.enemies = player->GetInt64("enemiesDefeated").Value();
    p.gear = player->GetInt64("gearCollected").Value();
    p.rounds = player->GetInt64("roundsPlayed").Value();
    p.weightIndex = player->GetSingle("difficultyWeightIndex").Value();
    p.curveValue = player->GetSingle("difficultyCurveValue").Value();

    const ClassPtr spawner = _root.GetObject("spawnerData").Value();
    save.lastGiftTicks = spawner->GetDateTime("TimeSinceLastFreeGift").Value().ticks;
    save.roundsSinceEarn = spawner->GetInt32("RoundsSinceLastEarnOppurtunty").Value();
    save.giftTier = spawner->GetInt32("FreeGiftWaitTier").Value();
    save.inTutorial = _root.GetBoolean("inTutorial").Value();
    save.shownSwap = _root.GetBoolean("shownCharacterSwap").Value();
    save.shownTimer = _root.GetBoolean("shownTimer").Value();
    save.shownStun = _root.GetBoolean("shownStun").Value();
    save.shownCharge = _root.GetBoolean("shownCharge").Value();
    save.shownCounter = _root.GetBoolean("shownCounter").Value();
    save.battles = _root.GetInt32("battlesSinceStarted").Value();
    save.roomsTillShard = _root.GetInt32("roomsTIllFirstHeartShard").Value();
    save.roundsSinceRevive = _root.GetInt32("roundsSinceReviveOpportunity").Value();
    save.musicMuted = _root.GetBoolean("musicMuted").Value();
    save.sfxMuted = _root.GetBoolean("sfxMuted").Value();
    save.seenAgreement = _root.GetBoolean("hasSeenAgreement").Value();
    save.roomsTillSponsor = _root.GetInt32("roomsTillSeenSponsorshipBot").Value();
    save.notifications = _root.GetBoolean("allowNotifications").Value();
    save.pauseTicks = _root.GetDateTime("appPauseTime").Value().ticks;
    save.idleCache = _root.GetInt32("idleEarnGoldCache").Value();
    return save;
}

// --- JSON ---------------------------------------------------------------------------------

nlohmann::json MapToJson(const std::map<std::int32_t, std::int32_t>& _map) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : _map) object[std::to_string(key)] = value;
    return object;
}

std::map<std::int32_t, std::int32_t> MapFromJson(const nlohmann::json& _object) {
    std::map<std::int32_t, std::int32_t> map;
    for (const auto& [key, value] : _object.items()) map[std::stoi(key)] = value.get<std::int32_t>();
    return map;
}

nlohmann::json ToJson(const SaveData& _save) {
    const Progress& p = _save.player;
    nlohmann::json stats = nlohmann::json::array();
    for (const Stats& s : p.stats) {
        stats.push_back({{"health", s.health}, {"stamina", s.stamina}, {"attack", s.attack}, {"shield", s.shield},
                         {"auraUnlocked", s.aura}, {"x2AttackUnlocked", s.x2Attack}, {"x3AttackUnlocked", s.x3Attack},
                         {"unlockedAuras", s.auras}, {"EquippedAuraIndex", s.equippedAura}});
    }
    nlohmann::json player = {
        {"goldCount", p.gold}, {"heartShardCount", p.shards}, {"bestScore", p.bestScore},
        {"globalProgressUnclamped", p.globalProgress}, {"unlockedGirlIndex", p.girlIndex}, {"unlockedGirls", p.girls},
        {"unlockedLumtrina", p.lumtrina}, {"acquiredStats", stats},
        {"objectives", {{"NextNarrativeObjectivePercent", p.narrativePercent}, {"NextGiftObjectivePercent", p.giftPercent}}},
        {"xp", p.xp}, {"powerLevel", p.powerLevel}, {"promotion", p.promotion}, {"chipInventory", MapToJson(p.chips)},
        {"unlockedMods", p.mods}, {"equippedMod1", p.mod1}, {"equippedMod2", p.mod2}, {"modUpgrade", MapToJson(p.modUpgrades)},
        {"enemiesDefeated", p.enemies}, {"gearCollected", p.gear}, {"roundsPlayed", p.rounds},
        {"difficultyWeightIndex", p.weightIndex}, {"difficultyCurveValue", p.curveValue}};
    return {{"playerData", player},
            {"spawnerData", {{"TimeSinceLastFreeGift", _save.lastGiftTicks}, {"RoundsSinceLastEarnOppurtunty", _save.roundsSinceEarn},
                             {"FreeGiftWaitTier", _save.giftTier}}},
            {"inTutorial", _save.inTutorial}, {"shownCharacterSwap", _save.shownSwap}, {"shownTimer", _save.shownTimer},
            {"shownStun", _save.shownStun}, {"shownCharge", _save.shownCharge}, {"shownCounter", _save.shownCounter},
            {"battlesSinceStarted", _save.battles}, {"roomsTIllFirstHeartShard", _save.roomsTillShard},
            {"roundsSinceReviveOpportunity", _save.roundsSinceRevive}, {"musicMuted", _save.musicMuted},
            {"sfxMuted", _save.sfxMuted}, {"hasSeenAgreement", _save.seenAgreement},
            {"roomsTillSeenSponsorshipBot", _save.roomsTillSponsor}, {"allowNotifications", _save.notifications},
            {"appPauseTime", _save.pauseTicks}, {"idleEarnGoldCache", _save.idleCache}};
}

SaveData FromJson(const nlohmann::json& _json) {
    SaveData save;
    const nlohmann::json& player = _json.at("playerData");
    Progress& p = save.player;
    p.gold = player.at("goldCount").get<std::uint32_t>();
    p.shards = player.at("heartShardCount").get<std::uint32_t>();
    p.bestScore = player.at("bestScore").get<std::uint32_t>();
    p.globalProgress = player.at("globalProgressUnclamped").get<std::uint32_t>();
    p.girlIndex = player.at("unlockedGirlIndex").get<std::int32_t>();
    p.girls = player.at("unlockedGirls").get<std::vector<std::int32_t>>();
    p.lumtrina = player.at("unlockedLumtrina").get<bool>();
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& stats = player.at("acquiredStats").at(i);
        Stats& s = p.stats[i];
        s.health = stats.at("health").get<std::int32_t>();
        s.stamina = stats.at("stamina").get<std::int32_t>();
        s.attack = stats.at("attack").get<std::int32_t>();
        s.shield = stats.at("shield").get<std::int32_t>();
        s.aura = stats.at("auraUnlocked").get<bool>();
        s.x2Attack = stats.at("x2AttackUnlocked").get<bool>();
        s.x3Attack = stats.at("x3AttackUnlocked").get<bool>();
        s.auras = stats.at("unlockedAuras").get<std::vector<bool>>();
        s.equippedAura = stats.at("EquippedAuraIndex").get<std::int32_t>();
    }
    p.narrativePercent = player.at("objectives").at("NextNarrativeObjectivePercent").get<std::uint32_t>();
    p.giftPercent = player.at("objectives").at("NextGiftObjectivePercent").get<std::uint32_t>();
    p.xp = player.at("xp").get<std::int32_t>();
    p.powerLevel = player.at("powerLevel").get<std::int32_t>();
    p.promotion = player.at("promotion").get<std::int32_t>();
    p.chips = MapFromJson(player.at("chipInventory"));
    p.mods = player.at("unlockedMods").get<std::vector<bool>>();
    p.mod1 = player.at("equippedMod1").get<std::int32_t>();
    p.mod2 = player.at("equippedMod2").get<std::int32_t>();
    p.modUpgrades = MapFromJson(player.at("modUpgrade"));
    p.enemies = player.at("enemiesDefeated").get<std::int64_t>();
    p.gear = player.at("gearCollected").get<std::int64_t>();
    p.rounds = player.at("roundsPlayed").get<std::int64_t>();
    p.weightIndex = player.at("difficultyWeightIndex").get<float>();
    p.curveValue = player.at("difficultyCurveValue").get<float>();
    const nlohmann::json& spawner = _json.at("spawnerData");
    save.lastGiftTicks = spawner.at("TimeSinceLastFreeGift").get<std::int64_t>();
    save.roundsSinceEarn = spawner.at("RoundsSinceLastEarnOppurtunty").get<std::int32_t>();
    save.giftTier = spawner.at("FreeGiftWaitTier").get<std::int32_t>();
    save.inTutorial = _json.at("inTutorial").get<bool>();
    save.shownSwap = _json.at("shownCharacterSwap").get<bool>();
    save.shownTimer = _json.at("shownTimer").get<bool>();
    save.shownStun = _json.at("shownStun").get<bool>();
    save.shownCharge = _json.at("shownCharge").get<bool>();
    save.shownCounter = _json.at("shownCounter").get<bool>();
    save.battles = _json.at("battlesSinceStarted").get<std::int32_t>();
    save.roomsTillShard = _json.at("roomsTIllFirstHeartShard").get<std::int32_t>();
    save.roundsSinceRevive = _json.at("roundsSinceReviveOpportunity").get<std::int32_t>();
    save.musicMuted = _json.at("musicMuted").get<bool>();
    save.sfxMuted = _json.at("sfxMuted").get<bool>();
    save.seenAgreement = _json.at("hasSeenAgreement").get<bool>();
    save.roomsTillSponsor = _json.at("roomsTillSeenSponsorshipBot").get<std::int32_t>();
    save.notifications = _json.at("allowNotifications").get<bool>();
    save.pauseTicks = _json.at("appPauseTime").get<std::int64_t>();
    save.idleCache = _json.at("idleEarnGoldCache").get<std::int32_t>();
    return save;
}

// --- Benchmarks ---------------------------------------------------------------------------

void BM_SaveNrbfEncode(benchmark::State& _state) {
    const SaveData save = Synthetic();
    std::size_t size = 0;
    for (auto _ : _state) {
        const auto bytes = Write(ToNrbf(save));
        size = bytes->size();
        benchmark::DoNotOptimize(bytes->data());
    }
    _state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveNrbfEncode);

void BM_SaveNrbfDecode(benchmark::State& _state) {
    const std::vector<std::uint8_t> bytes = *Write(ToNrbf(Synthetic()));
    for (auto _ : _state) {
        const SaveData save = FromNrbf(*ReadClass(bytes, "SaveLoadManager").Value());
        benchmark::DoNotOptimize(save.player.gold);
    }
    _state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveNrbfDecode);

void BM_SaveJsonEncode(benchmark::State& _state) {
    const SaveData save = Synthetic();
    std::size_t size = 0;
    for (auto _ : _state) {
        const std::string text = ToJson(save).dump();
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    _state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveJsonEncode);

void BM_SaveJsonDecode(benchmark::State& _state) {
    const std::string text = ToJson(Synthetic()).dump();
    for (auto _ : _state) {
        const SaveData save = FromJson(nlohmann::json::parse(text));
        benchmark::DoNotOptimize(save.player.gold);
    }
    _state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveJsonDecode);

// The save's Base64 step on its own, for the store's text form.
void BM_SaveBase64RoundTrip(benchmark::State& _state) {
    const std::vector<std::uint8_t> bytes = *Write(ToNrbf(Synthetic()));
    for (auto _ : _state) {
        const auto back = engine::Base64Decode(engine::Base64Encode(bytes));
        benchmark::DoNotOptimize(back->data());
    }
    _state.SetBytesProcessed(static_cast<std::int64_t>(_state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveBase64RoundTrip);

}  // namespace

BENCHMARK_MAIN();
