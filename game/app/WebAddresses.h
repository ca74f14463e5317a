#pragma once

#include <string>

namespace game {

// The web pages the menus open in the system browser: settings the desktop build may change
// before the first scene is built. The title's and options' buttons read them.
struct WebAddresses {
    static inline std::string privacyPolicy = "https://skerry.example.org/privacy";
    static inline std::string termsOfUse = "https://skerry.example.org/terms";
    static inline std::string rateUsStore = "https://skerry.example.org/store/skerry";
    static inline std::string rateUsAmazon = "https://skerry.example.org/amazon/skerry";
    static inline std::string moreGames = "https://skerry.example.org/games";
};

}  // namespace game
