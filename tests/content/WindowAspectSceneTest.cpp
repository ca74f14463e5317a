#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMeasure.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/core/BattleManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;

// Windows from 4:3 to 21:9, and the two the faults were seen at (a tall 600x700, a very wide
// 1200x480).
struct Window {
    int width, height;
};
constexpr Window Windows[] = {{1024, 768}, {1680, 720}, {600, 700}, {1200, 480}};

class WindowAspectSceneTest : public testing_support::GameplaySession {
protected:
    WindowAspectSceneTest() {
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        if (fonts) platform::SdlFonts::InstallTextMeasure(fonts);
        folder = fs::path(::testing::TempDir()) / ("aspect-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    ~WindowAspectSceneTest() override {
        engine::TextMeasure::Install({});
        fs::remove_all(folder);
    }

    // Every label showing on a screen canvas whose text is partly past the window's edges, as
    // "name 'text': where it reaches".
    std::vector<std::string> CutTexts() const {
        std::vector<std::string> cut;
        const float width = static_cast<float>(engine::Screen::Width()), height = static_cast<float>(engine::Screen::Height());
        for (const engine::UIText* label : world->FindObjectsOfType<engine::UIText>()) {
            const engine::Canvas* canvas = engine::RectTransform::RootCanvasOf(label->gameObject());
            const auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
            if (!canvas || !rect || canvas->renderMode != engine::CanvasRenderMode::ScreenSpace || !canvas->visible) continue;
            if (!label->IsActiveAndEnabled() || label->text.empty() || label->color.a < 0.05f) continue;
            const float scale = canvas->ScaleFactor();
            const engine::Rect box = rect->GetScreenRect();
            const engine::Vec2 needed = label->PreferredSize(label->wordWrap ? box.width / scale : 0.0f) * scale;
            float left = box.x;
            if (label->horizontalAlign == engine::HorizontalAlign::Center) left = box.Center().x - needed.x * 0.5f;
            if (label->horizontalAlign == engine::HorizontalAlign::Right) left = box.Max().x - needed.x;
            float top = box.y;
            if (label->verticalAlign == engine::VerticalAlign::Middle) top = box.Center().y - needed.y * 0.5f;
            if (label->verticalAlign == engine::VerticalAlign::Bottom) top = box.Max().y - needed.y;
            // Parked wholly off screen (a control slid away, the timer before it slides in) is not cut.
            const bool seen = left < width && left + needed.x > 0.0f && top < height && top + needed.y > 0.0f;
            if (seen && (left < -0.5f || left + needed.x > width + 0.5f || top < -0.5f || top + needed.y > height + 0.5f))
                cut.push_back(label->gameObject().name + " '" + label->text + "': " + std::to_string(left) + " to " +
                              std::to_string(left + needed.x));
        }
        return cut;
    }

    // Pixels of the gameplay camera's bare background: world the rooms do not cover.
    int Uncovered(const std::string& _name) const {
        const platform::SurfacePtr shot = testing_support::RenderFrame(*world, (folder / (_name + ".png")).string());
        if (!shot) return -1;
        return testing_support::CountNear(shot.get(), {0, 0, engine::Screen::Width(), engine::Screen::Height()},
                                          engine::Color::Hex(0x0d3a52), 3);
    }

    void StepUntil(const std::function<bool()>& _done, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0) && !_done(); ++frame) StepFrame();
    }

    std::shared_ptr<platform::SdlFonts> fonts;
    fs::path folder;
};

TEST_F(WindowAspectSceneTest, TheTitleAndTheFirstHeroineSelectFitEveryWindow) {
    ASSERT_TRUE(fonts);
    for (const Window& window : Windows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        engine::Screen::SetSize(window.width, window.height);
        store.DeleteAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
        // Once the intro has brought every button in.
        Step(4.0);
        EXPECT_EQ(CutTexts(), std::vector<std::string>{});
        // The title reads: its cream letters are there, whole.
        const platform::SurfacePtr title = testing_support::RenderFrame(*world, (folder / "title.png").string());
        ASSERT_TRUE(title);
        EXPECT_GT(testing_support::CountNear(title.get(), {0, 0, window.width, window.height}, engine::Color::Hex(0xfff4d6), 24),
                  2000);

        // A first play opens the heroine select over the island.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Gameplay"));
        Step(3.0);
        const game::BGirlSelectOverlay* select = game::BGirlSelectOverlay::Instance();
        ASSERT_TRUE(select && select->gameObject().ActiveInHierarchy());
        EXPECT_EQ(CutTexts(), std::vector<std::string>{});
        // The whole panel, its close button's corner included, and all three cards are on screen.
        const engine::Transform* panel = select->container ? select->container->transform().Find("Rim") : nullptr;
        ASSERT_NE(panel, nullptr);
        for (const engine::GameObject* part : {&panel->gameObject(), &select->corabel->gameObject(),
                                               &select->nimette->gameObject(), &select->grettal->gameObject()}) {
            const engine::Rect rect = part->GetComponent<engine::RectTransform>()->GetScreenRect();
            EXPECT_GE(rect.x, 0.0f) << part->name;
            EXPECT_LE(rect.Max().x, static_cast<float>(window.width)) << part->name;
        }
    }
}

TEST_F(WindowAspectSceneTest, TheIslandCoversEveryWindowAndItsHudFits) {
    ASSERT_TRUE(fonts);
    for (const Window& window : Windows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        engine::Screen::SetSize(window.width, window.height);
        store.DeleteAll();
        app::SkipTutorialInSave();
        Play(4.6);
        // The start room, the heroine just in: nothing of the bare background beside the room.
        EXPECT_LT(Uncovered("start"), 50);
        EXPECT_EQ(CutTexts(), std::vector<std::string>{});
        StepUntil([] { return game::BattleManager::InBattle(); }, 20.0);
        ASSERT_TRUE(game::BattleManager::InBattle());
        Step(1.0);
        EXPECT_LT(Uncovered("battle"), 50);
        EXPECT_EQ(CutTexts(), std::vector<std::string>{});
    }
}

}  // namespace
