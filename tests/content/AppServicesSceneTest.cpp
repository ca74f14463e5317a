#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/NotificationService.h"
#include "engine/time/Clock.h"
#include "game/app/GameNotifications.h"
#include "game/core/GiftSpawner.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

using namespace std::chrono;

// The game booted headless with the app's services, a fake notification service and a fake
// analytics service; the free gift's 15-minute wait has just begun.
class AppServicesSceneTest : public testing_support::GameplaySession {
protected:
    void SetUp() override {
        engine::Notifications::Install(notifications);
        engine::Analytics::Install(analytics);
        app::SkipTutorialInSave();
        ASSERT_TRUE(StartGameplay());
        app::LaunchAppServices();
        Step(3.0);
        game::GiftSpawner::Instance().FreeGiftWaitTier = 2;
        game::GiftSpawner::Instance().TimeSinceLastFreeGift = engine::nrbf::DateTime::FromTimePoint(engine::Clock::UtcNow());
    }
    void TearDown() override {
        engine::Notifications::Install(nullptr);
        engine::Analytics::Install(nullptr);
    }

    // The window is minimised (or restored), as the host reports it.
    void Minimise(bool _minimised) {
        engine::Input::PushAppPause(_minimised);
        StepFrame();
    }

    std::shared_ptr<engine::FakeNotificationService> notifications = std::make_shared<engine::FakeNotificationService>();
    std::shared_ptr<engine::FakeAnalyticsService> analytics = std::make_shared<engine::FakeAnalyticsService>();
};

TEST_F(AppServicesSceneTest, MinimisingSchedulesTheRemindersAndRestoringClearsThem) {
    Minimise(true);
    ASSERT_EQ(notifications->scheduled.size(), 3u);
    EXPECT_GT(notifications->scheduled.front().delay, minutes(14));
    EXPECT_EQ(analytics->calls.back(), "pause");
    Minimise(false);
    EXPECT_TRUE(notifications->scheduled.empty());
    EXPECT_EQ(analytics->calls.back().rfind("lifecycle appname=Skerry", 0), 0u);

    // The player turned them off in the options: leaving the app schedules nothing.
    game::GameNotifications::AllowNotifications = false;
    Minimise(true);
    EXPECT_TRUE(notifications->scheduled.empty());
    Minimise(false);
}

}  // namespace
