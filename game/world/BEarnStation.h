#pragma once

#include "game/world/BStation.h"

namespace game {

// A watched advert opens the gift overlay with an earn-station gift; a skipped one gives nothing.
class BEarnStation : public BStation {
protected:
    void onWatchedAd() override;
};

}  // namespace game
