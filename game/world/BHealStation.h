#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "game/world/BStation.h"

namespace game {

// A watched advert heals the active heroine to full, with the heal sound and effect; a skipped
// one gives nothing.
class BHealStation : public BStation {
public:
    // The dialog's terms: "Stations/Heal/Header", "/Body" and "/Confirm".
    static constexpr const char* Terms = "Stations/Heal";
    // Share of the heroine's drawn height above her position where the heal burst shows.
    static constexpr float HealEffectHeightShare = 0.7f;

    // Where the heal burst shows on the walking heroine; none when she is not on screen.
    static std::optional<engine::Vec2> HealEffectSpot();

protected:
    void onWatchedAd() override;
};

}  // namespace game
