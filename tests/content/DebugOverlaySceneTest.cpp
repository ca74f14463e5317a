#include <gtest/gtest.h>


#include "content/ui/OverlayKit.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/ScreenshotPixels.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing_support::CountNear;
class DebugOverlaySceneTest : public testing_support::GameplaySession {
protected:
    // The labels listen to the texts: the scene goes before they do.
    void TearDown() override { world.reset(); }

    testing_support::ShippedTexts texts;
};

// The in-game panel over a running island: its night-blue face fills the middle of the screen and
// its labels are drawn in white and cream on it.
TEST_F(DebugOverlaySceneTest, ThePanelShowsOverTheIslandWithItsLabels) {
    testing_support::TempDirectory folder;
    store.DeleteAll();
    game::BTutorialManager::InTutorial = true;
    app::SkipTutorialInSave();
    // Until the island has opened behind its cover.
    Play(3.5);
    ASSERT_TRUE(game::BDebugOverlay::LaunchDebug(true));
    Step(0.6);
    const platform::SurfacePtr shot = testing_support::RenderFrame(*world, (folder / "panel.png").string());
    ASSERT_TRUE(shot);
    EXPECT_GT(CountNear(shot.get(), {0, 0, 1280, 720}, content::overlay::PanelFill, 6), 100000);
    EXPECT_GT(CountNear(shot.get(), {0, 0, 1280, 720}, content::overlay::Cream, 30), 500);
    EXPECT_GT(CountNear(shot.get(), {0, 0, 1280, 720}, engine::Color::White(), 30), 2000);
}

}  // namespace
