#pragma once

#include <cstdint>

#include "game/mods/BTimeBasedFrienlyMonster.h"

namespace game {

// Jumps up and tosses a gold coin into the battle area, up to maxThrows times a battle.
class BPatronFriendlyMonster : public BTimeBasedFrienlyMonster {
public:
    // Coins a battle (scene wiring).
    std::int32_t maxThrows = 3;

    // Coins tossed in this battle.
    std::int32_t ThrowCount() const { return throwCount; }

protected:
    void onStartBattle() override;
    void doAction() override;

private:
    void toss() const;

    std::int32_t throwCount = 0;
};

}  // namespace game
