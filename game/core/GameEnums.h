#pragma once

#include <array>
#include <string_view>

#include "game/util/Utilities.h"

// The small enumerations the whole game shares. Their numeric values are part of the save format.
namespace game {

enum class GameState { CharacterSwap = 0, Navigation = 1, ObjectiveEvent = 2, PreBattle = 3, Battle = 4, PostBattle = 5, SuperAttack = 6, Limbo = 7, GameOver = 8 };

// The heroines. In spoken texts they are called Corabel (1), Nimette (2) and Grettal (3).
enum class Alien { None = 0, Cinderjack = 1, Zipstreak = 2, Voltcrag = 3 };

enum class StatType { Health = 0, Stamina = 1, Attack = 2, Block = 3 };
enum class AbiltyType { ChargeAttack = 0, BiggerCombo = 1, Counter = 2 };
enum class ModType { Poison = 0, Gear = 1, Heal = 2, Shield = 3, Sap = 4, Drain = 5, IdleEarn = 6, ActiveRefresh = 7, Crit = 8, Slow = 9 };
// The mods' names as ModType spells them, in its order (the command line, the save dump).
inline constexpr std::array<std::string_view, 10> ModTypeNames{"Poison", "Gear",     "Heal",          "Shield", "Sap",
                                                               "Drain",  "IdleEarn", "ActiveRefresh", "Crit",   "Slow"};
enum class ChipType { None = 0, Power = 1, Defense = 2, Utility = 3, Wildcard = 4 };
// The chip kinds' names by value, as the chip art and the save's readable form call them.
inline constexpr std::array<std::string_view, 5> ChipTypeNames{"None", "Power", "Defense", "Utility", "Wildcard"};
enum class CurrencyType { None = 0, Gold = 1, Shard = 2 };
enum class ScrapEfficiency { Fair = 0, Good = 1, Great = 2, Excellent = 3, Amazing = 4 };
enum class EnemyType { Scuba = 0, Spinner = 1, Squid = 2, Tank = 3, Driller = 4, Viduri = 5 };
// The keys of the enemy weight tables.
enum class AgentActions { Attack = 0, Attack2 = 1, RageAttack = 2, Block = 3, DoNothing = 4, RageDoNothing = 5 };
enum class PurchaseType { Stat = 0, Ability = 1, Character = 2, ModPurchase = 3, ModUpgrade = 4 };
enum class UpgradeTab { None = 0, Aliens = 1, Progress = 2, Mod = 3 };
enum class StationType { Earn = 0, Heal = 1, Gift = 2 };

template <>
struct EnumValues<GameState> {
    static constexpr std::array values{GameState::CharacterSwap, GameState::Navigation, GameState::ObjectiveEvent,
                                       GameState::PreBattle,     GameState::Battle,     GameState::PostBattle,
                                       GameState::SuperAttack,   GameState::Limbo,      GameState::GameOver};
};
template <>
struct EnumValues<Alien> {
    static constexpr std::array values{Alien::None, Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag};
};
template <>
struct EnumValues<StatType> {
    static constexpr std::array values{StatType::Health, StatType::Stamina, StatType::Attack, StatType::Block};
};
template <>
struct EnumValues<AbiltyType> {
    static constexpr std::array values{AbiltyType::ChargeAttack, AbiltyType::BiggerCombo, AbiltyType::Counter};
};
template <>
struct EnumValues<ModType> {
    static constexpr std::array values{ModType::Poison, ModType::Gear,          ModType::Heal, ModType::Shield, ModType::Sap,
                                       ModType::Drain,  ModType::IdleEarn, ModType::ActiveRefresh, ModType::Crit, ModType::Slow};
};
template <>
struct EnumValues<ChipType> {
    static constexpr std::array values{ChipType::None, ChipType::Power, ChipType::Defense, ChipType::Utility, ChipType::Wildcard};
};
template <>
struct EnumValues<CurrencyType> {
    static constexpr std::array values{CurrencyType::None, CurrencyType::Gold, CurrencyType::Shard};
};
template <>
struct EnumValues<ScrapEfficiency> {
    static constexpr std::array values{ScrapEfficiency::Fair, ScrapEfficiency::Good, ScrapEfficiency::Great,
                                       ScrapEfficiency::Excellent, ScrapEfficiency::Amazing};
};
template <>
struct EnumValues<EnemyType> {
    static constexpr std::array values{EnemyType::Scuba,   EnemyType::Spinner, EnemyType::Squid,
                                       EnemyType::Tank,    EnemyType::Driller, EnemyType::Viduri};
};
template <>
struct EnumValues<AgentActions> {
    static constexpr std::array values{AgentActions::Attack,   AgentActions::Attack2,   AgentActions::RageAttack,
                                       AgentActions::Block,    AgentActions::DoNothing, AgentActions::RageDoNothing};
};
template <>
struct EnumValues<PurchaseType> {
    static constexpr std::array values{PurchaseType::Stat, PurchaseType::Ability, PurchaseType::Character,
                                       PurchaseType::ModPurchase, PurchaseType::ModUpgrade};
};
template <>
struct EnumValues<UpgradeTab> {
    static constexpr std::array values{UpgradeTab::None, UpgradeTab::Aliens, UpgradeTab::Progress, UpgradeTab::Mod};
};
template <>
struct EnumValues<StationType> {
    static constexpr std::array values{StationType::Earn, StationType::Heal, StationType::Gift};
};

}  // namespace game
