#pragma once

#include "game/world/BPickup.h"

namespace game {

// One gold coin: a tap adds one gold in any state but GameOver. Tapped during GameOver it stays
// where it lies and can no longer be collected.
class BGoldCoinPickup : public BPickup {
protected:
    void OnCollect() override;
};

}  // namespace game
