#pragma once

#include "game/world/BStation.h"

namespace game {

// A watched advert heals the active heroine to full, with the heal sound and effect; a skipped
// one gives nothing.
class BHealStation : public BStation {
protected:
    void onWatchedAd() override;
};

}  // namespace game
