#pragma once

#include <cstdint>

namespace game {

// Sponsored artwork fetched at run time. The countdown of rooms before the sponsored gift bot may
// appear is kept with the progress record.
class BSponsorshipManager {
public:
    static inline std::int32_t RoomsTilCanSeeSponsorshipBot = 20;
};

}  // namespace game
