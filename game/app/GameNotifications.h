#pragma once

namespace game {

// Local notifications for ready gifts and idle earnings. The player's permission is kept with the
// progress record; a new game allows them.
class GameNotifications {
public:
    static inline bool AllowNotifications = true;
};

}  // namespace game
