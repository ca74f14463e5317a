#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/services/NotificationService.h"

namespace engine {

// Notifications through the desktop's notification service (freedesktop, via libnotify). That
// service shows a notification the moment it is sent, so the schedule is kept here: a worker
// thread sends each notification when its delay is over, while the app runs (minimised or behind
// other windows); those not yet due when the app quits are not shown. The worker also asks
// whether a service answers at all; when none does it logs one line, and from then on the service
// reports itself disabled and drops everything. All talk with the service happens on the worker,
// so a slow or missing service never holds up a frame.
class DesktopNotifications final : public NotificationService {
public:
    explicit DesktopNotifications(std::string _appName);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    // Enabled until the worker has found that no service answers.
    bool AreEnabled() const override;
    void Schedule(std::chrono::seconds _delay, const std::string& _title, const std::string& _text) override;
    void CancelAll() override;

    // The worker has asked the desktop whether a service answers (and logged it when none does).
    bool HasProbed() const;

    // How long quitting waits for the worker to finish a call to the desktop.
    static constexpr std::chrono::milliseconds QuitWait{500};

    struct State;

private:
    std::shared_ptr<State> state;
    std::thread worker;
};

}  // namespace engine
