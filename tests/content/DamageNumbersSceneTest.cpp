/*
 * Lets the bot fight at several window sizes and checks that the health numbers stay off the bars,
 * the timer and one another. Every frame with numbers is checked by geometry, comparing measured
 * text boxes in world units with the keep-out areas. When more numbers show than the frame before,
 * the frame is also rendered and the pixels of the bars are searched for the colour of a loss.
 * Both checks depend on the real font metrics being installed before any text is laid out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/BAgent.h"
#include "game/battle/BHealthChangePopup.h"
#include "game/battle/BattleLeads.h"
#include "game/battle/PopupPlacement.h"
#include "game/core/BTimerHUD.h"
#include "platform/sdl/SdlFonts.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;

// The numbers of real battles, played by the bot, at the aspects a window may have.
class DamageNumbersSceneTest : public testing_support::GameplaySession {
protected:
    // Laid out with the real font's metrics, as the app does, so the numbers' boxes are the ones
    // the screenshots draw.
    DamageNumbersSceneTest() {
        // A failed opening leaves fonts null and no measure installed; the test asserts on fonts
        // before it plays anything.
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        if (fonts) platform::SdlFonts::InstallTextMeasure(fonts);
    }
    // The measure is installed globally, so it is cleared here and does not outlast the fixture.
    ~DamageNumbersSceneTest() override { engine::TextMeasure::Install({}); }

    // The world box each number showing takes now (text size at its position; a turning
    // critical counts with its whole turn).
    std::vector<engine::Rect> NumberBoxes() const {
        std::vector<engine::Rect> boxes;
        for (const game::BHealthChangePopup* popup : world->FindObjectsOfType<game::BHealthChangePopup>()) {
            const auto* text = popup->gameObject().GetComponent<engine::TextRenderer>();
            // A number faded below half opacity no longer counts and may be overlapped.
            if (!text || text->color.a < 0.5f || text->text.empty()) continue;
            engine::Vec2 size = engine::TextMeasure::Measure(text->text, text->fontSize, text->bold);
            // The full shake angle is used, not the present one, so the box does not shrink and
            // grow as the number swings.
            if (popup->transform().localRotation != 0.0f)
                size = game::PopupPlacement::TurnedSize(size, game::BHealthChangePopup::CriticalShakeDegrees);
            const engine::Vec2 at = popup->transform().GetPosition();
            // The position is the text's centre: at (3, 2) with size (1, 0.5) the box starts at
            // (2.5, 1.75).
            boxes.push_back({at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y});
        }
        return boxes;
    }

    // The comparisons are strict, so boxes that only touch do not overlap: one ending at x 2 and
    // one starting there are clear of each other.
    static bool Overlap(const engine::Rect& _a, const engine::Rect& _b) {
        return _a.x < _b.Max().x && _b.x < _a.Max().x && _a.y < _b.Max().y && _b.y < _a.Max().y;
    }

    // The screen rectangles of both fighters' bars and of the run timer.
    std::vector<engine::Rect> BarsOnScreen() const {
        // A missing fighter or bar is skipped, and inactive elements are dropped below, so the
        // list may be empty between battles.
        std::vector<const engine::GameObject*> elements;
        for (const game::BAgent* fighter : {game::PlayerLeadAgent(), game::EnemyLeadAgent()})
            if (fighter)
                for (const engine::Slider* bar : {fighter->healthSlider.Get(), fighter->staminaSlider.Get()})
                    if (bar) elements.push_back(&bar->gameObject());
        for (const game::BTimerHUD* timer : world->FindObjectsOfType<game::BTimerHUD>()) elements.push_back(&timer->gameObject());
        std::vector<engine::Rect> rects;
        for (const engine::GameObject* element : elements)
            if (const auto* rect = element->GetComponent<engine::RectTransform>(); rect && element->ActiveInHierarchy())
                rects.push_back(rect->GetScreenRect());
        return rects;
    }

    // The colour of a loss, as the popups show it.
    engine::Color LossColour() const {
        // Black is only a fallback; the test asks for the colour while a number is showing, when a
        // popup exists.
        const std::vector<game::BHealthChangePopup*> popups = world->FindObjectsOfType<game::BHealthChangePopup>();
        return popups.empty() ? engine::Color::Black() : popups.front()->healthDown;
    }

    std::shared_ptr<platform::SdlFonts> fonts;
};

TEST_F(DamageNumbersSceneTest, NumbersRiseClearOfEveryBarTheTimerAndEachOther) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("numbers-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Aspects of about 1.78, 1.33 and 2.33, since the width changes how much room there is beside
    // the bars.
    const struct {
        int width, height;
    } windows[] = {{1280, 720}, {1024, 768}, {1680, 720}};
    ASSERT_TRUE(fonts) << "the screenshots need the fonts";
    for (const auto& window : windows) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        // Each window starts from an emptied store, so the tutorial skip has to be written after
        // this.
        store.DeleteAll();
        app::SkipTutorialInSave();
        engine::Screen::SetSize(window.width, window.height);
        Play(1.0);
        int framesWithNumbers = 0, screenshots = 0;
        std::size_t shownBefore = 0;
        // Ends after four pictures with red in them, or after 3600 frames.
        for (int frame = 0; frame < 60 * 60 && screenshots < 4; ++frame) {
            StepFrame();
            const std::vector<engine::Rect> numbers = NumberBoxes();
            const bool newNumber = numbers.size() > shownBefore;
            // Updated before the empty check, so a drop to zero is remembered and the next number
            // counts as new.
            shownBefore = numbers.size();
            if (numbers.empty()) continue;
            ++framesWithNumbers;
            const std::vector<engine::Rect> keepOuts = game::PopupPlacement::KeepOuts(*world);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                for (const engine::Rect& keepOut : keepOuts) ASSERT_FALSE(Overlap(numbers[i], keepOut)) << "a number on a bar";
                // Starting at i + 1 compares each pair once and no number with itself.
                for (std::size_t j = i + 1; j < numbers.size(); ++j) ASSERT_FALSE(Overlap(numbers[i], numbers[j])) << "two numbers";
            }
            // What the player sees as a new number comes up: none of its red on a bar or on the
            // timer.
            if (!newNumber) continue;
            const platform::SurfacePtr shot = testing_support::RenderFrame(*world, (folder / "numbers.png").string());
            ASSERT_TRUE(shot);
            const engine::Camera2D& camera = *engine::Camera2D::Main();
            const engine::Color numberRed = LossColour();
            int red = 0;
            for (const engine::Rect& number : numbers) {
                // World y grows upwards and screen y downwards, so the box's Max().y is its upper
                // edge on screen. Here a is the upper left corner and b the upper right; a lower
                // edge at screen y 140 under an upper one at 100 gives a height of 40.
                const engine::Vec2 a = camera.WorldToScreen({number.x, number.Max().y}), b = camera.WorldToScreen(number.Max());
                const SDL_Rect area{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                                    static_cast<int>(camera.WorldToScreen({number.x, number.y}).y - a.y)};
                SDL_Rect onScreen;
                const SDL_Rect whole{0, 0, window.width, window.height};
                // Clipped to the window first; a box wholly outside adds nothing.
                if (SDL_IntersectRect(&area, &whole, &onScreen)) red += testing_support::CountNear(shot.get(), onScreen, numberRed, 12);
            }
            // Without red in the numbers, finding none on the bars would prove nothing, so such a
            // frame does not count towards the four.
            if (red == 0) continue;  // only green heals
            for (const engine::Rect& bar : BarsOnScreen()) {
                const SDL_Rect area{static_cast<int>(bar.x), static_cast<int>(bar.y), static_cast<int>(bar.width),
                                    static_cast<int>(bar.height)};
                EXPECT_EQ(testing_support::CountNear(shot.get(), area, numberRed, 12), 0) << "number red on a bar at frame " << frame;
            }
            ++screenshots;
        }
        // Guards against an empty pass: without numbers the checks above would never have run.
        EXPECT_GT(framesWithNumbers, 30) << "the bot's battles showed no numbers";
        EXPECT_GT(screenshots, 0);
    }
    // A failed ASSERT returns before this line and leaves the folder with its last picture, if one
    // was taken.
    fs::remove_all(folder);
}

}  // namespace
