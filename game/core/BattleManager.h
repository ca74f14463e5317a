#pragma once

#include <memory>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/BattleCombatant.h"
#include "game/core/GameEnums.h"
#include "game/core/HeroinePick.h"

namespace game {

// The one state machine of a run: the current GameState, the two fighters of the battle on screen,
// the battle start and end sequences, and the choice between handing over to the next heroine,
// offering a revive and ending the run when a heroine falls. Everything is static and outlives
// scene loads, which is why every start of the gameplay scene calls StartNavigation.
class BattleManager {
public:
    static constexpr int RoundsTillReviveOpportunity = 3;
    static constexpr int RoundsTillFirstReviveOpportunity = 3;

    // Raised with the new state on every accepted state assignment, also when it equals the old one.
    static inline engine::Event<GameState> HandleStateSwitch;
    // Raised with the enemy lead when it dies, before difficulty rises and the battle ends.
    static inline engine::Event<BattleCombatant*> HandleDefeatEnemy;

    // Qualifying final defeats left until the next revive offer; saved with the progress.
    static inline int RoundsSinceLastReviveOpportunity = RoundsTillFirstReviveOpportunity;

    static GameState CurrentGameState() { return currentState; }
    // Ignored while the state is locked; otherwise stores the state and raises HandleStateSwitch.
    static void SetCurrentGameState(GameState _state);
    static bool InBattle() { return currentState == GameState::Battle; }
    static bool InNavigation() { return currentState == GameState::Navigation; }
    // A hand-over or a voluntary swap holds the state in Limbo; state requests are dropped meanwhile.
    static bool IsStateLocked() { return lockState; }
    static bool HasSeenReviveThisRound() { return hasSeenReviveThisRound; }

    // The fighters of the current battle: set by StartBattle, null again 0.8 s after it ends.
    static BattleCombatant* PlayerPartyLead() { return playerPartyLead.Get(); }
    static BattleCombatant* EnemyPartyLead() { return enemyPartyLead.Get(); }

    // Releases the lock, enters Navigation and forgets that a revive was offered.
    // Back to the state of a new process: CharacterSwap, unlocked, no battle, no revive pending.
    static void ResetState();
    static void StartNavigation();
    static void StartCharacterSwap();
    // Finds the two fighters and starts the battle, through one second of PreBattle unless skipped.
    // Does nothing once the run's time is up.
    static void StartBattle(bool _skipPreBattle);
    static void OnCurrentEnemyLeadDied();
    static void OnCurrentPlayerLeadDied();
    // The run's time is up: a battle ends as a timer death, otherwise the run ends at once.
    static void OnTimerExpired();
    // The player asked for another heroine in battle: Limbo, locked, until she is in place.
    static void SwitchPlayerMidBattle();

    // The enemy lead for the player lead, the player lead for anyone else.
    static BattleCombatant* GetOpponent(const BattleCombatant* _agent);
    // Hands the packet to the opponent of its source, only during Battle; otherwise it is dropped.
    static void AttackOpponent(std::shared_ptr<AttackPacket> _packet);
    // A heroine's maximum health from her base health stat and her bought health upgrades.
    static float CalculateHealth(float _baseHealthStat, float _aquiredHealthStat);

    // Counts one qualifying defeat down (not below 0), saves and returns the new count.
    static int DecrementRoundsSinceLastReviveOpportunity();
    // A new countdown of 2 or 3, saved.
    static void ResetRoundsSinceLastReviveOpportunity();

    static void PlayReviveAd();
    static void OnReviveAdWatched();
    static void OnReviveAdSkipped();
    // Ends the run: game-over sting, GameOver, and the transition into the results.
    static void launchResults(bool _timerDeath);

private:
    static void EndBattle(bool _timerExpired);
    static void OfferRevive(bool _timerExpired);
    static void EndRunAfterDefeat(bool _timerExpired);
    static void EnterBattle();
    // The attack and block controls work again, unless the tutorial keeps them for its lessons.
    static void EnableBattleControls();
    // _data is the next heroine, already chosen, or the picker the player chooses her in.
    static engine::Routine waitForSpawnOverlayToClose(HeroinePick _data, bool _skipPreBattle);

    static inline GameState currentState = GameState::CharacterSwap;
    static inline bool lockState = false;
    static inline bool hasSeenReviveThisRound = false;
    // A revive advert is out and neither of its answers has come back yet.
    static inline bool reviveAdPending = false;
    static inline engine::Ref<BattleCombatant> playerPartyLead;
    static inline engine::Ref<BattleCombatant> enemyPartyLead;
};

}  // namespace game
