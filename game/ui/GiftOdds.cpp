#include "game/ui/GiftOdds.h"

#include <cmath>
#include <string>

#include "game/core/DesignValuesWorkbench.h"
#include "game/core/GiftSpawner.h"

namespace game {

namespace {

using Item = GiftSpawner::GiftItem;

template <class Odds, class Key>
float ShareOf(const Odds& _odds, Key _key) {
    float total = 0.0f, mine = 0.0f;
    for (const auto& [key, weight] : _odds) {
        total += weight;
        if (key == _key) mine += weight;
    }
    return total > 0.0f ? mine / total : 0.0f;
}

std::string Percent(float _share) { return std::to_string(std::lround(_share * 100.0f)); }

}  // namespace

engine::TermParameters GiftOddsParameters() {
    const auto& free = GiftSpawner::FreeGiftOdds;
    const auto& adCoins = GiftSpawner::EarnResultsCoinOdds;
    const auto& station = GiftSpawner::EarnStationOdds;
    const auto& chips = DesignValues::WorkbenchValues::ChipChance;
    const float coins = GiftSpawner::ChanceEarnResultsIsCoins;
    return {
        {"FREE50", Percent(ShareOf(free, Item::Coin50))},
        {"FREE100", Percent(ShareOf(free, Item::Coin100))},
        {"FREE200", Percent(ShareOf(free, Item::Coin200))},
        {"AD100", Percent(coins * ShareOf(adCoins, Item::Coin100))},
        {"AD200", Percent(coins * ShareOf(adCoins, Item::Coin200))},
        {"ADCHIP", Percent(1.0f - coins)},
        {"STATION100", Percent(ShareOf(station, Item::Coin100))},
        {"STATION200", Percent(ShareOf(station, Item::Coin200))},
        {"STATIONCHIP", Percent(ShareOf(station, Item::Chip))},
        {"POWER", Percent(ShareOf(chips, ChipType::Power))},
        {"DEFENSE", Percent(ShareOf(chips, ChipType::Defense))},
        {"UTILITY", Percent(ShareOf(chips, ChipType::Utility))},
        {"WILDCARD", Percent(ShareOf(chips, ChipType::Wildcard))},
    };
}

}  // namespace game
