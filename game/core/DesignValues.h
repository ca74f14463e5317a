#pragma once

namespace game {

// All tuning of the game, one nested table per subject. Each table is defined in its own header
// (DesignValuesHeroines.h, DesignValuesCosts.h, ...); include the one you read. Times are in
// seconds, chances are probabilities in [0, 1]. Nothing here changes at run time.
struct DesignValues {
    // The pause after a fighter falls before the battle moves on.
    static constexpr float PostDeathWaitTime = 0.8f;

    struct BaseAgentStats;
    struct PlayerBattleFeel;

    struct Cinderjack;
    struct Zipstreak;
    struct Voltcrag;

    struct Scuba;
    struct Tank;
    struct Squid;
    struct Viduri;
    struct Spinner;
    struct Driller;
    struct Tutorial;

    struct Costs;
    struct Cutoffs;
    struct TimerValues;
    struct WorkbenchValues;
    struct WorldGenerator;
    struct Volumes;
    struct Mod;
};

}  // namespace game
