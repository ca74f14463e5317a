#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/characters/CharacterContent.h"
#include "content/characters/HeroineSkeleton.h"
#include "content/ui/HeroinePortraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIImage.h"
#include "game/ui/BGirlSelectOverlay.h"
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

// The picker's card and the heroine in play share her hair: the colours her rig's hair is drawn
// in cover much of the card's hair.
TEST(GirlSelectScene, EachCardShowsTheHairHerRigHasInPlay) {
    engine::World world;
    content::RegisterAll();
    engine::GameObject* overlay = engine::Templates::Instantiate(std::string(game::BGirlSelectOverlay::TemplatePath));
    ASSERT_NE(overlay, nullptr);
    const game::BGirlSelectOverlay* select = overlay->GetComponent<game::BGirlSelectOverlay>();
    ASSERT_NE(select, nullptr);
    const struct {
        const char* name;
        std::string_view rig;
        engine::Ref<engine::UIImage> card;
    } heroines[] = {{"Corabel", content::CharacterPaths::Cinderjack, select->corabelImage},
                    {"Nimette", content::CharacterPaths::Zipstreak, select->nimetteImage},
                    {"Grettal", content::CharacterPaths::Voltcrag, select->grettalImage}};
    for (const auto& heroine : heroines) {
        SCOPED_TRACE(heroine.name);
        engine::GameObject* body = engine::Templates::Instantiate(heroine.rig);
        ASSERT_NE(body, nullptr);
        const engine::Transform* hairBone = body->transform().FindInDescendants(content::characters::HeroineBones::Hair);
        ASSERT_NE(hairBone, nullptr);
        std::vector<engine::Color> hair;
        for (const engine::ShapeRenderer* shapes : hairBone->gameObject().GetComponentsInChildren<engine::ShapeRenderer>())
            for (const engine::MeshVertex& vertex : shapes->Mesh().vertices) hair.push_back(vertex.color);
        ASSERT_FALSE(hair.empty());

        ASSERT_TRUE(heroine.card && heroine.card->sprite);
        const engine::Image& picture = *heroine.card->sprite;
        const std::vector<std::uint8_t>& pixels = picture.Pixels();
        int hairPixels = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
            if (pixels[i + 3] < 250) continue;
            const auto near = [&](const engine::Color& _c) {
                return std::abs(pixels[i] - static_cast<int>(_c.r * 255.0f + 0.5f)) <= 6 &&
                       std::abs(pixels[i + 1] - static_cast<int>(_c.g * 255.0f + 0.5f)) <= 6 &&
                       std::abs(pixels[i + 2] - static_cast<int>(_c.b * 255.0f + 0.5f)) <= 6;
            };
            if (std::ranges::any_of(hair, near)) ++hairPixels;
        }
        EXPECT_GT(hairPixels, 4000) << "of " << picture.Width() * picture.Height() << " pixels";
    }
}

}  // namespace
