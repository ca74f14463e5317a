#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/battle/BAgent.h"
#include "game/battle/BEnemyAgent.h"

namespace game {

// What the decision loop chose after an idle.
enum class EnemyAction { Attack, Block, DoNothing };

// The decision loop of an enemy, pressing its agent's attack and block inputs the way the player's
// input does for the heroine: idle (on the enemy's clock), then a weighted roll between attacking,
// blocking and doing nothing. The loop is the same for every kind; BEnemyAI<T> only says which
// agent kind it drives, and kinds override idleThenPerform / doAttack for their own moves.
class BEnemyAIBase : public engine::Component {
public:
    // While set the loop starts nothing (the tutorial holds the enemy).
    bool PauseAI = false;

    // The enemy agent this loop drives, or null once it is gone.
    virtual BEnemyAgent* EnemyAgent() const = 0;

    // Any of the idle, attack or block sequences runs.
    bool inState() const { return idleRoutine.IsRunning() || attackRoutine.IsRunning() || blockRoutine.IsRunning(); }
    // Neither a block nor a block cooldown runs.
    bool canBlock() const { return !blockRoutine.IsRunning() && !blockCooldownRoutine.IsRunning(); }

    // The weighted choice for a draw _r in [0, 1]: attack up to AttackWeight / total, then block up
    // to a further BlockWeight / total when blocking is allowed and possible, else nothing.
    EnemyAction chooseAction(float _r) const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    virtual bool allowBlocking() const { return true; }
    virtual engine::Routine idleThenPerform();
    virtual engine::Routine doAttack();
    engine::Routine doBlock(float _blockTime);
    engine::Routine doBlockCooldown();
    engine::Routine waitForTakeHitToFinish();
    // Waits _seconds of the enemy's clock (frame time × its time modifier), frame by frame.
    engine::Routine waitOnEnemyClock(float _seconds);
    // Starts the chosen action: doAttack, or doBlock with a length drawn from the agent's bounds.
    void performAction(EnemyAction _action);
    // The heroine party lead's agent (remembered in playerHandle), or null.
    BAgent* heroine();

    engine::RoutineHandle idleRoutine;
    engine::RoutineHandle attackRoutine;
    engine::RoutineHandle blockRoutine;
    engine::RoutineHandle blockCooldownRoutine;
    engine::Ref<BAgent> playerHandle;

private:
    engine::Routine waitForHeroine();
};

// The loop bound to one agent kind T (a BEnemyAgent) on the same object.
template <class T>
class BEnemyAI : public BEnemyAIBase {
public:
    BEnemyAgent* EnemyAgent() const override { return agent.Get(); }

protected:
    void Awake() override { agent = gameObject().template GetComponent<T>(); }

    engine::Ref<T> agent;
};

}  // namespace game
