#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/SdlHandles.h"
#include "game/app/GameStatics.h"
#include "src/AppBoot.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

namespace fs = std::filesystem;

using testing_support::CountNear;
using testing_support::PixelAt;
using testing_support::Rgb;

TEST(TitleScene, HeadlessScreenshotShowsTheTitleTheSeaAndThePlayButton) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("title-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string png = (folder / "out.png").string();
    const std::string data = (folder / "data").string();
    const std::vector<std::string_view> arguments{"--headless", "--scene", "Title", "--frames", "240", "--window",
                                                  "1280x720", "--screenshot", png, "--data-dir", data};
    ASSERT_EQ(app::AppMain(arguments), 0);
    const platform::SurfacePtr shot(IMG_Load(png.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    // The cream title letters fill a good part of the band under the top edge.
    EXPECT_GT(CountNear(shot.get(), {400, 110, 480, 150}, engine::Color::Hex(0xfff4d6), 24), 4000);
    // The orange Play button sits low in the middle.
    const Rgb button = PixelAt(shot.get(), 560, 585);
    EXPECT_GT(button.r, 200);
    EXPECT_LT(button.b, 100);
    // Night sky above, teal sea below.
    const Rgb sky = PixelAt(shot.get(), 20, 10), sea = PixelAt(shot.get(), 20, 700);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sea.g, sea.r + 20);
    fs::remove_all(folder);
}

TEST(TitleScene, PlayButtonPlaysASoundAndChangesSceneThroughTheIntermediateScene) {
    game::GameStatics::ResetAll();
    engine::Screen::SetSize(2048, 1152);
    engine::Input::Reset();
    engine::World world;
    world.System<engine::PointerRouter>();
    content::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
    std::vector<std::string> loaded;
    const engine::ScopedConnection watch(engine::SceneManager::SceneLoaded(),
                                         [&loaded](const std::string& _scene) { loaded.push_back(_scene); });
    // The title comes out of black and its intro brings the Play button in.
    for (int i = 0; i < 240; ++i) world.Step(1.0 / 60.0);
    engine::Button* play = world.Find("Play Button")->GetComponent<engine::Button>();
    ASSERT_NE(play, nullptr);
    const engine::Rect rect = play->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    const engine::Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, centre});
    world.Step(1.0 / 60.0);
    engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, centre});
    world.Step(1.0 / 60.0);
    EXPECT_NE(world.Find("Sfx Audio Object"), nullptr) << "the click sound plays";
    // Leaving the title fades for 1.5 s, then the intermediate scene loads the destination.
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
    // A new game is in the tutorial: Play starts its first run.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Gameplay");
    EXPECT_EQ(loaded, (std::vector<std::string>{"empty-debug", "Gameplay"}));
    EXPECT_EQ(world.Find("Play Button"), nullptr);
}

}  // namespace
