#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/BattleCombatant.h"
#include "game/core/GameEnums.h"
#include "game/util/BAudioManager.h"

namespace engine {
class Transform;
}

namespace game {

// A small creature of the gameplay scene that stands by the heroine in battles. Its object has two
// children, the body (child 0) and its shadow (child 1). It hides outside battles, shows itself
// when one starts, and after one ends goes back into hiding 1.25 s later, unless the heroine fell
// (then it stays until the next battle). Its battle follows the game state like a mod's:
// SuperAttack and Limbo do not end it. The kinds give it a job.
class BBaseFriendlyMonster : public engine::Component {
public:
    static constexpr float HideDelay = 1.25f;
    // How high the body rises when it hops or acts.
    static constexpr float RiseHeight = 100.0f;
    static constexpr float AppearVolume = 0.3f;

    // Played when the monster shows itself at a battle's start (scene wiring; may be empty).
    BAudioManager::Clip appearSound;

    // Seconds of one half of its moves.
    virtual float tweenTime() const { return 0.5f; }

    bool InBattle() const { return inBattle; }
    // The heroine present when the battle started.
    BattleCombatant* Player() const { return player.Get(); }
    // Child 0 and child 1; null when the object lacks them.
    engine::Transform* Body() const;
    engine::Transform* Shadow() const;

protected:
    void Awake() override;
    // Hides the object until a battle (or joins one under way).
    void Start() override;
    void OnDestroy() override;

    virtual void onStartBattle();
    virtual void onEndBattle();
    virtual void doAction() {}

    // Moves for the kinds' actions, placed into _sequence at _at seconds.
    // The shadow shrinks to half over tweenTime and bounces back over tweenTime.
    void addShadowBounce(engine::SequenceHandle& _sequence, float _at) const;
    // A hop of tweenTime: the body rises RiseHeight and comes down while the shadow shrinks and grows.
    void addHop(engine::SequenceHandle& _sequence, float _at) const;
    // An empty sequence bound to the monster (killed at the battle's end).
    engine::SequenceHandle newSequence();
    void playSound(const BAudioManager::Clip& _clip, float _volume) const;

    engine::Vec2 originalFMLocalPos;
    engine::Vec2 originalShadowLocalPos;
    engine::Vec2 originalShadowScale{1.0f, 1.0f};

private:
    void onStateSwitch(GameState _state);
    void enterBattle();
    engine::Routine hideAfterDelay();

    bool inBattle = false;
    engine::Ref<BattleCombatant> player;
    engine::ScopedConnection stateSwitch;
    engine::RoutineHandle hideRoutine;
};

}  // namespace game
