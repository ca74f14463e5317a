#pragma once

#include <string>
#include <vector>

#include "game/app/Platform.h"

namespace game {

// The advert identifiers of the desktop build: settings the command line may change
// (--ad-app-id, --ad-unit) before the first scene is built.
struct AdvertSettings {
    static inline std::string AppId = "skerry-desktop";
    static inline std::string AdUnitId = "skerry-desktop-rewarded";

    // One entry per desktop platform with the identifiers above: what an AdMob uses unless its
    // scene gives it others.
    static std::vector<Platform> DesktopPlatforms();
};

}  // namespace game
