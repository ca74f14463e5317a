#pragma once

#include "game/mods/BTimeBasedFrienlyMonster.h"

namespace game {

// Leaps at the enemy and strikes it for a small share of its maximum health.
class BFighterFriendlyMonster : public BTimeBasedFrienlyMonster {
public:
    static constexpr float powerAsPercentOfEnemyMaxHealth = 0.02f;
    // How far the body leaps forward (local x) before the blow lands.
    static constexpr float LeapDistance = 100.0f;

protected:
    void doAction() override;

private:
    void strike() const;
};

}  // namespace game
