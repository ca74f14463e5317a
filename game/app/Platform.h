#pragma once

#include <string>

#include "engine/services/RuntimePlatform.h"

namespace game {

// The advert identifiers of one target platform; settings of the release build.
struct Platform {
    engine::RuntimePlatform RuntimePlatform = engine::RuntimePlatform::LinuxPlayer;
    std::string AppId;
    std::string AdUnitId;
};

}  // namespace game
