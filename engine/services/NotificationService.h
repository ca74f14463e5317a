#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The system's local notifications: shown to the player after a delay, even while the app is in
// the background.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // The system lets this app show notifications.
    virtual bool AreEnabled() const = 0;
    // Shows one notification once _delay has passed (at once for zero or less).
    virtual void Schedule(std::chrono::seconds _delay, const std::string& _title, const std::string& _text) = 0;
    // Forgets every notification still to come and takes down those on show.
    virtual void CancelAll() = 0;
};

// The process-wide notification service: one that allows none until the host installs another.
class Notifications {
public:
    static NotificationService& Current();
    // Null puts back the one that allows none.
    static void Install(std::shared_ptr<NotificationService> _service);
};

// For tests: records what is scheduled; enabled unless told otherwise.
class FakeNotificationService final : public NotificationService {
public:
    struct Scheduled {
        std::chrono::seconds delay;
        std::string title;
        std::string text;
    };

    bool enabled = true;
    std::vector<Scheduled> scheduled;
    int cancels = 0;

    bool AreEnabled() const override { return enabled; }
    void Schedule(std::chrono::seconds _delay, const std::string& _title, const std::string& _text) override {
        scheduled.push_back({_delay, _title, _text});
    }
    void CancelAll() override {
        scheduled.clear();
        ++cancels;
    }
};

}  // namespace engine
