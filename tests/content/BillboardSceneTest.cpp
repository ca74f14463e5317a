#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/render/ImageDecoder.h"
#include "engine/services/Network.h"
#include "game/app/BSponsorshipManager.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PngBytes.h"
#include "tests/support/ScreenshotPixels.h"
#include "tests/support/TempDirectory.h"

namespace {

using game::BSponsorshipManager;

constexpr engine::Color Magenta = engine::Color::Hex(0xff00ff);

// The game booted headless and online, with a local server as the sponsorship base address.
class BillboardSceneTest : public testing_support::GameplaySession {
protected:
    void SetUp() override {
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(true));
        platform::SdlImageDecoder::Install();
        BSponsorshipManager::BaseAddress = server.BaseUrl();
        app::SkipTutorialInSave();
    }
    void TearDown() override {
        engine::ImageDecoder::Install(nullptr);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        game::GameStatics::ResetAll();
    }

    // Steps frames until the manager's fetch is over (its downloads run in real time).
    void FetchSponsorship() {
        BSponsorshipManager& manager = BSponsorshipManager::Launch();
        StepFrame();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (manager.IsFetching() && std::chrono::steady_clock::now() < giveUp) {
            StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testing_support::LocalHttpServer server;
};

TEST_F(BillboardSceneTest, ASponsoredBillboardRoomShowsTheArtworkOnItsSign) {
    server.Serve("/config.json", R"({"billboardImage": {"expirationDate": "2099-12-31T23:59:59Z", "path": "billboard.png",
                                     "dimensions": {"width": 196, "height": 72}}})");
    server.Serve("/billboard.png", testing_support::PictureBytes(196, 72, Magenta));
    ASSERT_TRUE(StartGameplay());
    FetchSponsorship();
    ASSERT_TRUE(BSponsorshipManager::CheckIfActive("billboard"));

    // The generator's countdown is about to run out: the next room appended is a billboard room.
    auto* generator = game::BWorldMapDragger::Instance()->gameObject().GetComponent<game::BWorldMapGenerator>();
    ASSERT_TRUE(generator);
    generator->SetRoomsTillSponsorship(1);
    for (int frame = 0; frame < 90 * 60 && bot->Tally().billboardRooms == 0; ++frame) StepFrame();
    ASSERT_EQ(bot->Tally().billboardRooms, 1);

    const testing_support::TempDirectory folder;
    const platform::SurfacePtr shot = testing_support::RenderFrame(*world, (folder.Path() / "billboard.png").string());
    ASSERT_TRUE(shot);
    // The sign's face is about 590x200 pixels of the 1280x720 frame; the artwork fills most of it.
    EXPECT_GT(testing_support::CountNear(shot.get(), {0, 0, shot->w, shot->h}, Magenta, 12), 60000);
    EXPECT_TRUE(game::AutoPlayer::FormatSummary(bot->Tally()).ends_with(", billboard ready, billboards 1"));
}

}  // namespace
