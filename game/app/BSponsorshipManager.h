#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace game {

// Sponsored artwork fetched at run time, by placement key. The countdown of rooms before the
// sponsored gift bot may appear is kept with the progress record. The downloads are not part of
// this build yet, so nothing fills the mapping in play.
class BSponsorshipManager {
public:
    using Sprite = std::shared_ptr<const engine::Image>;

    static inline std::int32_t RoomsTilCanSeeSponsorshipBot = 20;
    // The artwork ready per placement key; none until a configuration has been read.
    static inline std::optional<std::map<std::string, Sprite>> ImageMapping;

    // The placement _key holds artwork ready to show.
    static bool CheckIfActive(const std::string& _key) {
        if (!ImageMapping) return false;
        const auto found = ImageMapping->find(_key);
        return found != ImageMapping->end() && found->second != nullptr;
    }
};

}  // namespace game
