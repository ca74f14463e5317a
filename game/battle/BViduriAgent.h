#pragma once

#include "game/battle/BFlyerAgent.h"

namespace game {

// Viduri, the boss at an island's end: a flyer with its own table whose death leaves nothing:
// it plays "Death" once and its whole object goes when that clip ends.
class BViduriAgent : public BFlyerAgent {
protected:
    const FlyerTuning& tuning() const override;
    void onDeath() override;
};

}  // namespace game
