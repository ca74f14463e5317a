#pragma once

#include "game/mods/BTimeBasedFrienlyMonster.h"

namespace game {

// Jumps up and heals the heroine at the top of its jump.
class BMedicFriendlyMonster : public BTimeBasedFrienlyMonster {
public:
    // Health given per heal (scene wiring).
    float healAmount = 0.5f;

protected:
    void doAction() override;

private:
    void heal() const;
};

}  // namespace game
