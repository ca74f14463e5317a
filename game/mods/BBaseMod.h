#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/core/BattleManager.h"
#include "game/core/GameEnums.h"

namespace game {

// A passive battle perk: one component per equipped mod on the heroine agent (the idle-earnings
// mod sits in the scene instead). It follows the game state: entering Battle starts the mod's
// battle, any later state but SuperAttack and Limbo ends it, so a hand-over or a revive offer
// does not interrupt it. A battle-only mod is disabled outside its battles. Its upgrade level is
// read from the progress before its first frame.
class BBaseMod : public engine::Component {
public:
    virtual ModType Type() const = 0;

    // Puts the component of the _type mod on the heroine agent's object; IdleEarn puts nothing.
    // Null when nothing was put there.
    static BBaseMod* Attach(engine::GameObject& _agent, ModType _type);

    // The mod of kind T the heroine leading the player party wears, or null.
    template <class T>
    static T* OnPlayerLead() {
        BattleCombatant* lead = BattleManager::PlayerPartyLead();
        return lead ? lead->gameObject().GetComponent<T>() : nullptr;
    }

    // The mod's upgrade level, 0..5; 0 until its first frame.
    int UpgradeCount() const { return upgradeCount; }
    // Between the mod's start of a battle and its end.
    bool InBattle() const { return inBattle; }
    bool OnlyActiveDuringBattle() const { return onlyActiveDuringBattle; }

protected:
    explicit BBaseMod(bool _onlyActiveDuringBattle = true) : onlyActiveDuringBattle(_onlyActiveDuringBattle) {}

    void Awake() override;
    // Reads the level, lets the mod set itself up from it, then joins a battle already under way
    // (a mod put on mid-battle) or, battle-only, disables itself until the next one.
    void Start() override;
    void OnDestroy() override;

    // The level is known: the mod reads its values from the tables.
    virtual void onLevelKnown() {}
    // Enables a battle-only mod.
    virtual void onStartBattle();
    // Disables a battle-only mod.
    virtual void onEndBattle();
    virtual void doAction() {}

private:
    void onStateSwitch(GameState _state);

    const bool onlyActiveDuringBattle;
    int upgradeCount = 0;
    bool inBattle = false;
    engine::ScopedConnection stateSwitch;
};

}  // namespace game
