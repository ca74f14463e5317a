#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/HeroinePortraits.h"
#include "platform/sdl/SdlHandles.h"
#include "src/AppBoot.h"
#include "tests/support/ScreenshotPixels.h"

namespace {

using testing_support::CountNear;

namespace fs = std::filesystem;

TEST(GirlSelectScene, FirstLaunchShowsTheStartingHeroinePickerOverTheGameplayScene) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("girl-select-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string png = (folder / "select.png").string();
    const std::string data = (folder / "data").string();
    const std::vector<std::string_view> arguments{"--headless", "--scene", "Gameplay", "--seconds",  "3", "--window",
                                                  "1280x720",   "--screenshot", png, "--data-dir", data};
    ASSERT_EQ(app::AppMain(arguments), 0);
    const platform::SurfacePtr shot(IMG_Load(png.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    // Three portrait cards side by side, each in its heroine's colour: ember, teal, violet.
    struct Card {
        game::Alien who;
        SDL_Rect area;
    };
    const Card cards[] = {{game::Alien::Cinderjack, {226, 230, 240, 280}},
                          {game::Alien::Zipstreak, {520, 230, 240, 280}},
                          {game::Alien::Voltcrag, {814, 230, 240, 280}}};
    for (const Card& card : cards) {
        SCOPED_TRACE(static_cast<int>(card.who));
        EXPECT_GT(CountNear(shot.get(), card.area, content::overlay::PortraitCardColor(card.who), 12), 8000);
        for (const Card& other : cards) {
            if (other.who != card.who) {
                EXPECT_LT(CountNear(shot.get(), card.area, content::overlay::PortraitCardColor(other.who), 12), 200);
            }
        }
    }
    // The header ribbon across the top of the panel carries cream lettering.
    EXPECT_GT(CountNear(shot.get(), {300, 95, 680, 80}, engine::Color::Hex(0xfff4d6), 30), 2500);
    fs::remove_all(folder);
}

}  // namespace
