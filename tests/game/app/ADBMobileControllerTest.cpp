#include "game/app/ADBMobileController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/PointerRouter.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::ADBMobileController;
using Calls = std::vector<std::string>;

class ADBMobileControllerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Input::Reset();
        // Takes the host's input (the app's pause and resume) into each frame.
        world->System<engine::PointerRouter>();
        engine::Analytics::Install(fake);
    }
    void TearDown() override { engine::Analytics::Install(nullptr); }

    void Pause(bool _paused) {
        engine::Input::PushAppPause(_paused);
        StepFrames(1);
    }

    std::shared_ptr<engine::FakeAnalyticsService> fake = std::make_shared<engine::FakeAnalyticsService>();
};

TEST_F(ADBMobileControllerTest, ReportsTheLifecycleOnceItsContextHasSettled) {
    ADBMobileController& controller = ADBMobileController::Launch("Skerry");
    const std::string lifecycle = "lifecycle appname=Skerry sdkversion=4.10.0:" + ADBMobileController::AppVersion;
    EXPECT_EQ(fake->calls, (Calls{"context", lifecycle}));

    // Within its first 2 s the app's trips to the background are not reported.
    Pause(true);
    Pause(false);
    EXPECT_EQ(fake->calls.size(), 2u);
    StepSeconds(2.0);
    EXPECT_TRUE(controller.SetContextComplete());
    Pause(true);
    Pause(false);
    ADBMobileController::TrackLanguage("ar");
    EXPECT_EQ(fake->calls, (Calls{"context", lifecycle, "pause", lifecycle, "state default"}));
    EXPECT_EQ(&ADBMobileController::Launch("Skerry"), &controller) << "one per world";
}

}  // namespace
