#include "engine/services/DesktopNotifications.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace {

// A desktop with no session bus to reach, so no notification service either.
class NoSessionBus {
public:
    NoSessionBus() {
        if (const char* bus = getenv("DBUS_SESSION_BUS_ADDRESS")) savedBus = bus;
        if (const char* display = getenv("DISPLAY")) savedDisplay = display;
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/skerry-test-bus", 1);
        unsetenv("DISPLAY");
    }
    ~NoSessionBus() {
        Restore("DBUS_SESSION_BUS_ADDRESS", savedBus);
        Restore("DISPLAY", savedDisplay);
    }

private:
    static void Restore(const char* _name, const std::string& _value) {
        if (_value.empty()) unsetenv(_name);
        else setenv(_name, _value.c_str(), 1);
    }
    std::string savedBus;
    std::string savedDisplay;
};

TEST(DesktopNotifications, WithoutANotificationServiceItLogsOnceAndShowsNothing) {
    const NoSessionBus noBus;
    const engine::LogCapture log;
    engine::DesktopNotifications notifications("skerry-test");
    notifications.Schedule(std::chrono::seconds(0), "Skerry", "ready");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!notifications.HasProbed() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(notifications.HasProbed());
    EXPECT_FALSE(notifications.AreEnabled());
    notifications.Schedule(std::chrono::seconds(0), "Skerry", "ready");
    notifications.CancelAll();
    const std::string needle = "no notification service answers";
    EXPECT_NE(log.Text().find(needle), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find(needle), log.Text().rfind(needle));
}

}  // namespace
