#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/l10n/Localization.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/core/BattleManager.h"
#include "game/ui/BPauseOverlay.h"
#include "platform/sdl/SdlFonts.h"
#include "src/AppBoot.h"
#include "tests/content/MenuScene.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CountNear;

// The menus drawn as a window would show them, with the real fonts measuring the text. The
// pictures stay in the test folder for a person to look at.
class MenuScreenshots : public testing_support::MenuScene {
protected:
    void SetUp() override {
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(fonts) << error;
        platform::SdlFonts::InstallTextMeasure(fonts);
    }
    void TearDown() override {
        MenuScene::TearDown();
        engine::TextMeasure::Install({});
    }
    platform::SurfacePtr Shot(const std::string& _name) {
        // Named after the test, so a rerun replaces its pictures instead of adding more.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path file = fs::path(::testing::TempDir()) / ("skerry-" + test + "-" + _name + ".png");
        platform::SurfacePtr shot = testing_support::RenderFrame(*world, file.string());
        EXPECT_TRUE(shot) << file;
        return shot;
    }
    // The screen rectangle of a named object's label, in whole pixels.
    SDL_Rect LabelRect(std::string_view _object) const {
        const auto* label = Object(_object)->GetComponentInChildren<engine::UIText>();
        const engine::Rect r = label->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    }
    std::shared_ptr<platform::SdlFonts> fonts;
};

TEST_F(MenuScreenshots, OptionsSettingsAndArabicRightAlignedShapedText) {
    OpenTitle();
    const platform::SurfacePtr title = Shot("title");
    ASSERT_TRUE(title);
    // The cream title letters across the top.
    EXPECT_GT(CountNear(title.get(), {400, 100, 480, 120}, engine::Color::Hex(0xfff4d6), 24), 3000);

    Tap("Options Button");
    Step(1.0);
    const platform::SurfacePtr options = Shot("options");
    ASSERT_TRUE(options);
    // The orange settings button in the middle of the options panel.
    EXPECT_GT(CountNear(options.get(), {440, 180, 400, 80}, engine::Color::Hex(0xf26b3a), 30), 8000);

    Tap("Settings Button");
    Step(1.0);
    const SDL_Rect music = LabelRect("Music Row");
    const platform::SurfacePtr english = Shot("settings");
    ASSERT_TRUE(english);
    const engine::Color cream = engine::Color::Hex(0xfff4d6);
    const SDL_Rect left{music.x, music.y, music.w / 3, music.h}, right{music.x + music.w * 2 / 3, music.y, music.w / 3, music.h};
    EXPECT_GT(CountNear(english.get(), left, cream, 40), 200) << "English reads from the left";
    EXPECT_EQ(CountNear(english.get(), right, cream, 40), 0);

    Tap("Language Button");
    Step(1.0);
    Shot("language");
    Tap("ar Button");
    AwaitDialog();
    Answer(true);
    Step(0.5);
    const platform::SurfacePtr arabic = Shot("settings-arabic");
    ASSERT_TRUE(arabic);
    EXPECT_GT(CountNear(arabic.get(), right, cream, 40), 200) << "Arabic reads from the right";
    EXPECT_EQ(CountNear(arabic.get(), left, cream, 40), 0);
}

TEST_F(MenuScreenshots, TheComfortRowsAndTheControlsPanelInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::Current().SetCurrentLanguage(language));
        OpenTitle();
        Tap("Options Button");
        Step(1.0);
        Tap("Settings Button");
        Step(1.0);
        // Scrolled as a drag would, down to the controls row.
        auto* rows = Object("Rows")->GetComponent<engine::RectTransform>();
        rows->anchoredPosition.y = -Object("Controls Button Row")->GetComponent<engine::RectTransform>()->anchoredPosition.y;
        Step(0.2);
        ASSERT_TRUE(Shot(std::string("settings-comfort-") + language));
        Tap("Controls Button");
        Step(1.0);
        Tap("attack Key Button");
        engine::Input::PushKey(engine::Key::K, true);
        StepFrame();
        engine::Input::PushKey(engine::Key::K, false);
        StepFrame();
        const platform::SurfacePtr controls = Shot(std::string("controls-") + language);
        ASSERT_TRUE(controls);
        // Every action's row shows whole inside the list, and the message clears the reset button.
        // The controls' own list: the view above their rows.
        const engine::GameObject& view = Object("attack Row")->transform().GetParent()->GetParent()->gameObject();
        const engine::Rect list = view.GetComponent<engine::RectTransform>()->GetScreenRect();
        for (const char* row : {"attack Row", "block Row", "move_on Row", "back Row"}) {
            const engine::Rect r = Object(row)->GetComponent<engine::RectTransform>()->GetScreenRect();
            EXPECT_TRUE(r.y >= list.y - 0.5f && r.y + r.height <= list.y + list.height + 0.5f) << row;
        }
        const SDL_Rect message = LabelRect("Controls Message");
        const SDL_Rect reset = LabelRect("Reset Controls Button");
        EXPECT_FALSE(SDL_HasIntersection(&message, &reset));
        EXPECT_GT(CountNear(controls.get(), message, engine::Color::Hex(0xfff4d6), 40), 200) << "the refusal is drawn";
    }
}

TEST_F(MenuScreenshots, PauseInABattleDimsTheFightAndShowsThePanel) {
    app::SkipTutorialInSave();
    ASSERT_TRUE(StartGameplay());
    ASSERT_TRUE(StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
    world->Destroy(bot.Get());
    for (int attempt = 0; attempt < 10 && !game::BPauseOverlay::IsPaused; ++attempt) {
        Tap("Pause Button");
        Step(0.5);
    }
    Step(0.5);
    ASSERT_TRUE(game::BPauseOverlay::IsPaused);
    const platform::SurfacePtr shot = Shot("pause");
    ASSERT_TRUE(shot);
    // The orange resume button on the panel at the right.
    EXPECT_GT(CountNear(shot.get(), {900, 180, 300, 80}, engine::Color::Hex(0xf26b3a), 30), 5000);
}

}  // namespace
