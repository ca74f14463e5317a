#pragma once

#include "game/world/BStation.h"

namespace game {

// A watched advert opens the gift overlay with an earn-station gift; a skipped one gives nothing.
class BEarnStation : public BStation {
public:
    // The dialog's terms: "Stations/Earn/Header", "/Body" and "/Confirm".
    static constexpr const char* Terms = "Stations/Earn";

protected:
    void onWatchedAd() override;
};

}  // namespace game
