#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValues.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "src/AppBoot.h"
#include "tests/content/MenuScene.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;
using engine::Key;

// The focus ring drawn on the menus as a window would show them, after a pad press. The pictures
// stay in the test folder for a person to look at.
class FocusRingScreenshots : public testing_support::MenuScene {
protected:
    void PadPress(Key _key) {
        engine::Input::PushKey(_key, true);
        StepFrame();
        engine::Input::PushKey(_key, false);
        StepFrame();
    }
    engine::Button* Focused() { return world->System<engine::FocusNavigator>().Focused(); }
    // Pixels of the ring's bright band in a band just around the button's edge.
    int RingPixelsAround(const engine::Button& _button, const std::string& _name) {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path file = fs::path(::testing::TempDir()) / ("skerry-" + test + "-" + _name + ".png");
        const platform::SurfacePtr shot = testing_support::RenderFrame(*world, file.string());
        EXPECT_TRUE(shot) << file;
        if (!shot) return 0;
        const engine::Rect r = _button.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        const int x = std::max(0, static_cast<int>(r.x) - 20), y = std::max(0, static_cast<int>(r.y) - 20);
        const int w = std::min(engine::Screen::Width() - x, static_cast<int>(r.width) + 40);
        const int h = std::min(engine::Screen::Height() - y, static_cast<int>(r.height) + 40);
        return testing_support::CountNear(shot.get(), {x, y, w, h}, engine::FocusRing{}.bright, 40);
    }
    // The ring shows around the focused button, and the first pad press is what brings it.
    void ExpectRingAround(const std::string& _name) {
        engine::Button* focused = Focused();
        ASSERT_NE(focused, nullptr) << _name;
        // Four sides, a few pixels thick, the button at least 100 × 40 on screen.
        EXPECT_GT(RingPixelsAround(*focused, _name), 800) << _name << ": " << focused->gameObject().name;
    }
};

TEST_F(FocusRingScreenshots, TheRingShowsOnTheTitleOptionsSettingsPauseResultsAndWorkbench) {
    OpenTitle();
    engine::Button* play = Object("Play Button")->GetComponent<engine::Button>();
    EXPECT_LT(RingPixelsAround(*play, "title-before"), 50) << "no ring before a pad is used";
    PadPress(Key::PadDown);
    EXPECT_EQ(Focused(), play) << "the title's focus starts on Play";
    ExpectRingAround("title");

    Tap("Options Button");
    Step(1.0);
    PadPress(Key::PadDown);
    ExpectRingAround("options");
    Tap("Settings Button");
    Step(1.0);
    for (int row = 0; row < 6; ++row) PadPress(Key::PadDown);
    ExpectRingAround("settings-scrolled");

    app::SkipTutorialInSave();
    ASSERT_TRUE(StartGameplay());
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
    world->Destroy(bot.Get());
    PadPress(Key::PadStart);
    Step(1.0);
    ASSERT_TRUE(game::BPauseOverlay::IsPaused);
    ExpectRingAround("pause");
    EXPECT_EQ(Focused()->gameObject().name, "Resume Button");
    // East is back: the run goes on.
    PadPress(Key::PadEast);
    Step(1.0);
    EXPECT_FALSE(game::BPauseOverlay::IsPaused);

    game::BTimerHUD::timer = std::chrono::milliseconds{100};
    ASSERT_TRUE(StepUntil([] { return game::BResultsOverlay::Instance() && game::BResultsOverlay::Instance()->gameObject().ActiveInHierarchy(); }, 30.0));
    Step(6.0);
    ExpectRingAround("results");
    EXPECT_EQ(Focused()->gameObject().name, "Play Button") << "the results' focus waits for Play again to come in";

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Upgrade"));
    Step(2.0);
    PadPress(Key::PadDown);
    ExpectRingAround("workbench");
    EXPECT_EQ(Focused()->gameObject().name, "Play Button");
}

}  // namespace
