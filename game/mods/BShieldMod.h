#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/mods/BBaseMod.h"

namespace engine {
class GameObject;
}

namespace game {

class BAgent;

// Raises a shield on its own against some of the enemy's attacks: late in each of the enemy lead's
// wind-ups it rolls once, and on success the hit that follows counts as blocked (or, on the top
// level's perk, perfectly blocked), with the shield shown and the game frozen for a moment as it
// lands.
class BShieldMod : public BBaseMod {
public:
    // The shield defends the heroine now, and whether that defence counts as a perfect block.
    static inline bool IsDefending = false;
    static inline bool IsPerfect = false;
    // How long the game freezes as a shielded hit lands (real seconds), and how long the shield
    // stays up after it (real seconds).
    static constexpr float ShieldSleepTime = 0.3f;
    static constexpr float ShieldHoldTime = 0.5f;

    ModType Type() const override { return ModType::Shield; }

    // The roll of the enemy's current wind-up has been made.
    bool AttemptedDuringCurrentTelegraph() const { return attemptedDuringCurrentTelegraph; }

protected:
    void onLevelKnown() override;
    void onStartBattle() override;
    void onEndBattle() override;
    void OnDestroy() override;

private:
    void onTelegraphUpdate(float _percent, float _totalTime);
    void stopListening();
    // The shield up from the roll until _remaining seconds after it (the hit) and then ShieldHoldTime.
    engine::Routine defend(float _remaining);
    void releaseShield();

    bool attemptedDuringCurrentTelegraph = false;
    engine::Ref<BAgent> listenedEnemy;
    engine::EventToken telegraphToken = 0;
    engine::Ref<engine::GameObject> shieldEffect;
    engine::RoutineHandle defendRoutine;
};

}  // namespace game
