#pragma once

#include <string>

namespace game {

// The web addresses the menus open: the game's store page (one for the Amazon store, one for the
// others) and the more-games page, and the name of the store that installed the game (empty on
// the desktop, where no store installs it). Stand-in values until the app's settings carry these
// addresses; tests and tools may set them.
struct MenuAddresses {
    static inline std::string RateUsStore = "https://skerry.example/store";
    static inline std::string RateUsAmazon = "https://skerry.example/store/amazon";
    static inline std::string InstallerName;

    // The store page for the installer: the Amazon one when its name, lower-cased, holds "amazon".
    static const std::string& RateUsAddress();
};

}  // namespace game
