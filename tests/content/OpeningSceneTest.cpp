#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/ui/OverlayKit.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BTitleOverlay.h"
#include "game/world/BOpeningBusySign.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "src/AppBoot.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;

class OpeningSceneTest : public ::testing::Test, public testing_support::HeadlessGame {
protected:
    // How much the busy sign shows now (0 without one).
    float SignAlpha() const {
        const game::BOpeningBusySign* sign = world->FindObjectOfType<game::BOpeningBusySign>();
        if (!sign || sign->graphics.empty() || !sign->graphics.front()) return 0.0f;
        return sign->graphics.front()->color.a;
    }
    bool CoverShows() const {
        const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
        return dragger && dragger->launcher && dragger->launcher->ActiveInHierarchy();
    }
    bool MovesTaken() const {
        const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
        return dragger && dragger->IsMovingAllowed();
    }
    // Cream pixels (the loading label and dots) in the screen's lower right corner.
    int SignPixels(const fs::path& _png) const {
        const platform::SurfacePtr shot = testing_support::RenderFrame(*world, _png.string());
        const SDL_Rect corner{engine::Screen::Width() * 3 / 4, engine::Screen::Height() * 4 / 5, engine::Screen::Width() / 4,
                              engine::Screen::Height() / 5};
        return shot ? testing_support::CountNear(shot.get(), corner, content::overlay::Cream, 16) : -1;
    }
};

TEST_F(OpeningSceneTest, FromPlayTheIslandOpensOnTheDesignsTimingsWithASignThatTheGameIsBusy) {
    app::SkipTutorialInSave();
    game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    game::PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
    game::SaveLoadManager::Save();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
    Step(4.0);
    // The title's way into a run (Play takes it while the tutorial is on; after the tutorial Play
    // opens the workbench).
    ASSERT_TRUE(game::BTitleOverlay::Instance());
    game::BTitleOverlay::Instance()->GoToGameplay();
    const fs::path folder = fs::path(::testing::TempDir()) / ("opening-" + std::to_string(getpid()));
    fs::create_directories(folder);

    const double pressed = engine::Time::UnscaledTime();
    std::optional<double> gameplay, worldGenerated, hangOver, coverGone, transitionStart, movesTaken, signGone;
    float transitionLength = 0.0f;
    int busyFramesWithoutSign = 0, signPixelsWhileBusy = -1, signPixelsAfter = -1;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        StepFrame();
        const double now = engine::Time::UnscaledTime() - pressed;
        if (!gameplay && engine::SceneManager::ActiveSceneName() == "Gameplay") gameplay = now;
        if (!gameplay) continue;
        if (!worldGenerated && game::BWorldMapGenerator::WorldGenerated) worldGenerated = now;
        if (worldGenerated && !hangOver && !game::BWorldMapDragger::FakeHangTime) hangOver = now;
        if (hangOver && !coverGone && !CoverShows()) coverGone = now;
        if (!transitionStart && game::BPlayerNavParty::InTovinAnimTransition) {
            transitionStart = now;
            if (const auto* party = game::BPlayerNavParty::Instance(); party && party->screenTransition)
                if (const auto entry = party->screenTransition->GetCurrent(0)) transitionLength = entry->Duration();
        }
        if (!movesTaken && MovesTaken()) movesTaken = now;
        // The sign is up from the first moments of the scene until moves are taken.
        if (!movesTaken && now - *gameplay > game::BOpeningBusySign::FadeSeconds + 0.05 && SignAlpha() < 0.99f) ++busyFramesWithoutSign;
        if (movesTaken && !signGone && SignAlpha() <= 0.0f) signGone = now;
        // Seen on screen: the room shows (the quick fade has cleared), the heroine is not in yet,
        // and the corner says the game is busy.
        if (coverGone && !transitionStart && signPixelsWhileBusy < 0 && now - *coverGone > 1.0)
            signPixelsWhileBusy = SignPixels(folder / "busy.png");
        if (signGone && signPixelsAfter < 0 && now - *signGone > 0.5) signPixelsAfter = SignPixels(folder / "after.png");
    }
    fs::remove_all(folder);
    ASSERT_TRUE(gameplay && worldGenerated && hangOver && coverGone && transitionStart && movesTaken && signGone);
    constexpr double Frame = testing_support::HeadlessGame::Frame;
    // The title fades out over 1.5 s; the world stands a frame or so into the scene; the hang
    // lasts 2 s; the quick fade hides the cover 0.2 s later; the heroine is brought in 2 s after
    // the hang with her transition, and moves are taken when the transition is over.
    EXPECT_NEAR(*gameplay, 1.5, 4 * Frame);
    EXPECT_NEAR(*hangOver - *worldGenerated, 2.0, 2 * Frame);
    EXPECT_NEAR(*coverGone - *hangOver, 0.2, 2 * Frame);
    EXPECT_NEAR(*transitionStart - *hangOver, 2.0, 2 * Frame);
    EXPECT_GT(transitionLength, 0.5f);
    EXPECT_NEAR(*movesTaken - *transitionStart, transitionLength, 2 * Frame);
    EXPECT_EQ(busyFramesWithoutSign, 0);
    EXPECT_NEAR(*signGone - *movesTaken, game::BOpeningBusySign::FadeSeconds, 2 * Frame);
    EXPECT_GT(signPixelsWhileBusy, 300) << "no loading sign on screen while the game is busy";
    EXPECT_LT(signPixelsAfter, 30) << "the loading sign stayed";
}

TEST_F(OpeningSceneTest, NoBusySignWhileTheFirstHeroineIsToBeChosen) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Gameplay"));
    Step(4.0);
    ASSERT_EQ(game::PlayerManager::NumberofGirlUnlocked(), 0u);
    ASSERT_TRUE(game::BWorldMapDragger::ScreenHidden) << "the island waits for the pick";
    EXPECT_FLOAT_EQ(SignAlpha(), 0.0f);
}

}  // namespace
