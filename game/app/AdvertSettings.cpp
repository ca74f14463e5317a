#include "game/app/AdvertSettings.h"

namespace game {

std::vector<Platform> AdvertSettings::DesktopPlatforms() {
    std::vector<Platform> platforms;
    for (engine::RuntimePlatform desktop :
         {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer, engine::RuntimePlatform::OSXPlayer})
        platforms.push_back({desktop, AppId, AdUnitId});
    return platforms;
}

}  // namespace game
