#pragma once

#include <chrono>

namespace game {

// Local notifications for ready gifts and idle earnings, scheduled while the app is in the
// background and cleared when it returns. The player's permission is kept with the progress
// record; a new game allows them.
class GameNotifications {
public:
    static inline bool AllowNotifications = true;

    // Below this much left of the free gift's wait, no free-gift reminder is scheduled.
    static constexpr std::chrono::minutes FreeGiftLeadTime{1};

    // Cancels every scheduled notification, then, when the player and the system allow them,
    // schedules the free-gift reminders (when the gift is ready, a day later, three days later)
    // and, with the idle-earn mod equipped, the idle-earnings ones (when its cap is reached, a day
    // and two days later).
    static void CreateNotifications();
    // Cancels every scheduled notification.
    static void ClearNotifications();

    // The app's background handler calls these: the app went to the background, or came back.
    static void OnAppBackground() { CreateNotifications(); }
    static void OnAppForeground() { ClearNotifications(); }
};

}  // namespace game
