#pragma once

namespace game {

// Connects the room chain, the navigator, the pickups and the run timer to each other: coins and
// time pickups come from the currency pool and go back to it, hidden pickups are marked by their
// secret room's sparkle, placed stations get their advert offer, and the pickups and the timer
// hear every room arrival. Idempotent; the gameplay scene installs it before it builds anything.
struct WorldWiring {
    // Station dialogs use the terms "<prefix>/Header", "<prefix>/Body" and "<prefix>/Confirm".
    static constexpr const char* EarnStationTerms = "Stations/Earn";
    static constexpr const char* HealStationTerms = "Stations/Heal";
    // The name of the marker object the generator hangs in every secret room.
    static constexpr const char* SecretSparkleName = "SecretSparkle";

    static void Install();
};

}  // namespace game
