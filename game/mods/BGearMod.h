#pragma once

#include "game/mods/BTimerMod.h"

namespace game {

// Throws gold coins into the battle area at an interval: at most MaxThrows throws a battle, each
// of one coin, or of two with the level's double chance.
class BGearMod : public BTimerMod {
public:
    ModType Type() const override { return ModType::Gear; }

    // Throws made in this battle.
    int ThrowCount() const { return throwCount; }
    // The chance that a throw carries a second coin.
    float Chance() const { return chance; }

protected:
    void onLevelKnown() override;
    void onStartBattle() override;
    void doAction() override;

private:
    void throwCoin();

    int throwCount = 0;
    float chance = 0.0f;
};

}  // namespace game
