/*
 * Runs the sponsorship manager against a local HTTP server and checks what its billboard and
 * giftbot placements hold afterwards. Item and Config write the JSON, the server answers with it
 * and with the pictures, and RunManager steps frames until the fetch is over; then the placements
 * and the captured log are read. The base address, the download limits and ImageMapping are
 * static, so they outlive a world, and the address has to be set before the manager is launched.
 * The last test does without the fetch: it writes ImageMapping itself and checks the sign that
 * shows the artwork.
 */
#include "game/app/BSponsorshipManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Network.h"
#include "engine/time/Clock.h"
#include "game/app/BBillboardSponsorshipImage.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PngBytes.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::BSponsorshipManager;
using testing_support::LocalHttpServer;
using testing_support::PictureBytes;

constexpr engine::Color Magenta = engine::Color::Hex(0xff00ff);

// A placement as the configuration states it.
std::string Item(const std::string& _date, const std::string& _path, int _width = 98, int _height = 36) {
    // The arguments go into the JSON unescaped, so a quote or backslash in them would break it.
    // Item("2030-01-01", "a.png") gives an object with that date and path and with dimensions of
    // width 98 and height 36, the numbers unquoted.
    return R"({"expirationDate": ")" + _date + R"(", "path": ")" + _path + R"(", "dimensions": {"width": )" +
           std::to_string(_width) + R"(, "height": )" + std::to_string(_height) + "}}";
}
// Both arguments are finished JSON values, not texts: an Item, or the bare word null for a
// placement that is named but has no content.
std::string Config(const std::string& _billboard, const std::string& _giftbot = "null") {
    return R"({"billboardImage": )" + _billboard + R"(, "giftbotImage": )" + _giftbot + "}";
}

// The manager on the persistent object of a fresh world, a local server as the base address, an
// online network, the SDL decoder and a clock fixed at 1 June 2027.
class BSponsorshipManagerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(true));
        platform::SdlImageDecoder::Install();
        engine::Clock::SetFake(std::chrono::sys_days(std::chrono::year{2027} / 6 / 1));
        BSponsorshipManager::BaseAddress = server.BaseUrl();
        // Short limits let the cases with a stalled or slow answer end after about a second
        // instead of holding up the run.
        for (engine::DownloadLimits* limits : {&BSponsorshipManager::ConfigLimits, &BSponsorshipManager::ImageLimits}) {
            limits->totalTimeoutMs = 1000;
            limits->lowSpeedSeconds = 1;
        }
    }
    // The fakes and the game's statics are process-wide, so they are put back here; otherwise the
    // next test would inherit the fixed date, the decoder and the online network.
    void TearDown() override {
        engine::Clock::SetFake(std::nullopt);
        engine::ImageDecoder::Install(nullptr);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        game::GameStatics::ResetAll();
    }

    // Starts the manager and steps frames until its fetch is over (the downloads run in real time).
    void RunManager() {
        BSponsorshipManager& manager = BSponsorshipManager::Launch();
        StepFrames(1);
        // The deadline uses the real steady clock because the engine's clock is fixed by SetUp and
        // would not reach it. A fetch that hangs fails the test after 20 seconds instead of
        // blocking the run.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (manager.IsFetching() && std::chrono::steady_clock::now() < giveUp) {
            StepFrames(1);
            // The download goes on in real time, so the short sleep gives it a chance to progress
            // without running through frames at full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion in a helper returns from the helper alone; the calling test still goes
        // on to its own checks.
        ASSERT_FALSE(manager.IsFetching());
    }

    // Each search starts one character after the start of the last hit, so overlapping hits count
    // too: "aa" is found twice in "aaa".
    static int Count(const std::string& _text, const std::string& _needle) {
        int count = 0;
        for (std::size_t at = _text.find(_needle); at != std::string::npos; at = _text.find(_needle, at + 1)) ++count;
        return count;
    }

    testing_support::SaveCountingStore store;
    LocalHttpServer server;
};

TEST_F(BSponsorshipManagerTest, AValidConfigurationFillsThePlacementWithTheStatedPicture) {
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "jpeg" : "png");
        // The second pass must not find the first pass's picture, so the statics are reset. The
        // base address is set again after the reset, not before it, so that it holds when the
        // manager starts.
        game::GameStatics::ResetAll();
        BSponsorshipManager::BaseAddress = server.BaseUrl();
        // The old world is destroyed first: assigning the new one directly would construct it
        // while the old one still existed.
        world.reset();
        world = std::make_unique<engine::World>();
        server.Serve("/config.json", Config(Item("2030-01-01T00:00:00Z", "art/board")));
        // The path has no extension, so the name does not tell PNG from JPEG. The picture is half
        // transparent where the format can hold alpha, which the check for an alpha of 255 below
        // relies on.
        server.Serve("/art/board", PictureBytes(98, 36, Magenta.WithAlpha(0.5f), jpeg));
        const engine::LogCapture log;
        RunManager();
        ASSERT_TRUE(BSponsorshipManager::CheckIfActive("billboard"));
        EXPECT_FALSE(BSponsorshipManager::CheckIfActive("giftbot"));
        const BSponsorshipManager::Sprite image = BSponsorshipManager::GetSponsorImage("billboard");
        ASSERT_EQ(image->Width(), 98);
        ASSERT_EQ(image->Height(), 36);
        // Row 18, column 49 is the middle of the 98x36 picture: (18 * 98 + 49) * 4 = 7252 is the
        // offset of its first byte, at four bytes a pixel. The tolerance of 8 on the colours
        // leaves room for JPEG's losses.
        const std::uint8_t* pixel = &image->Pixels()[(18 * 98 + 49) * 4];
        EXPECT_NEAR(pixel[0], 255, 8);
        EXPECT_NEAR(pixel[1], 0, 8);
        EXPECT_NEAR(pixel[2], 255, 8);
        EXPECT_EQ(pixel[3], 255) << "the sign shows the picture without transparency";
        EXPECT_EQ(Count(log.Text(), "sponsorship:"), 0) << log.Text();
    }
}

TEST_F(BSponsorshipManagerTest, EveryFaultyAnswerLeavesThePlacementEmptyWithOneLogLine) {
    const std::string picture = PictureBytes(98, 36, Magenta);
    // One faulty answer: serve prepares the server for it, and logged is the part of the log line
    // that names the reason. The picture is captured by reference, so it is declared ahead of the
    // table and outlives the calls.
    struct Case {
        const char* name;
        std::function<void(LocalHttpServer&)> serve;
        const char* logged;
    };
    const Case cases[] = {
        {"no configuration", [](LocalHttpServer&) {}, "config.json could not be fetched"},
        {"malformed JSON", [](LocalHttpServer& _s) { _s.Serve("/config.json", "{\"billboardImage\": {\"path\": "); },
         "not a usable configuration: not JSON"},
        {"noise", [](LocalHttpServer& _s) { _s.Serve("/config.json", "\x89\x01garbage\xff"); }, "not JSON"},
        {"not an object", [](LocalHttpServer& _s) { _s.Serve("/config.json", "[1, 2]"); }, "not a JSON object"},
        {"path of the wrong type",
         [](LocalHttpServer& _s) {
             // The date is valid, so the number given as path is the fault that gets reported.
             _s.Serve("/config.json", R"({"billboardImage": {"expirationDate": "2030-01-01", "path": 5}})");
         },
         "path is not a text"},
        {"dimensions of the wrong type",
         [](LocalHttpServer& _s) {
             // The width holds digits but is quoted; a text is not taken for a number, even one
             // that could be converted.
             _s.Serve("/config.json",
                      R"({"billboardImage": {"expirationDate": "2030-01-01", "path": "a.png", "dimensions": {"width": "98", "height": 36}}})");
         },
         "dimensions.width is not a whole number"},
        {"neither placement", [](LocalHttpServer& _s) { _s.Serve("/config.json", R"({"other": 1})"); }, "names neither"},
        {"configuration too large", [](LocalHttpServer& _s) { _s.ServeHuge("/config.json", 1 << 20, false); }, "larger than"},
        {"unparsable date",
         [&](LocalHttpServer& _s) {
             // The picture itself is served in full, which leaves the date as the one reason for
             // the empty placement.
             _s.Serve("/config.json", Config(Item("next tuesday", "a.png")));
             _s.Serve("/a.png", picture);
         },
         "unreadable expirationDate"},
        {"past date",
         [&](LocalHttpServer& _s) {
             // The fixed clock stands at midnight on 1 June 2027, so this date lies one second in
             // the past.
             _s.Serve("/config.json", Config(Item("2027-05-31T23:59:59Z", "a.png")));
             _s.Serve("/a.png", picture);
         },
         "expired"},
        {"stated size out of range",
         [&](LocalHttpServer& _s) { _s.Serve("/config.json", Config(Item("2030-01-01", "a.png", 60000, 60000))); },
         "dimensions 60000x60000"},
        {"path leaving the base",
         [&](LocalHttpServer& _s) { _s.Serve("/config.json", Config(Item("2030-01-01", "http://127.0.0.2:9/a.png"))); },
         "does not stay under"},
        {"picture missing",
         [&](LocalHttpServer& _s) { _s.Serve("/config.json", Config(Item("2030-01-01", "a.png"))); },
         "picture could not be fetched: the server answered with status 404"},
        {"not a picture",
         [&](LocalHttpServer& _s) {
             // The server answers this request with a body, so it is the content that gets
             // refused, not a failed download.
             _s.Serve("/config.json", Config(Item("2030-01-01", "a.png")));
             _s.Serve("/a.png", "<html>moved</html>", "text/html");
         },
         "is not a PNG or JPEG"},
        {"a picture of another size",
         [&](LocalHttpServer& _s) {
             // The picture is sound but 50x20, while Item states its default of 98x36; the stated
             // size has to match the real one.
             _s.Serve("/config.json", Config(Item("2030-01-01", "a.png")));
             _s.Serve("/a.png", PictureBytes(50, 20, Magenta));
         },
         "is 50x20, not the stated 98x36"},
        {"a corrupt picture",
         [&](LocalHttpServer& _s) {
             _s.Serve("/config.json", Config(Item("2030-01-01", "a.png")));
             // The first 40 bytes stay intact, and a PNG's signature and header chunk take 33 of
             // them. The file therefore still looks like a picture of the right size, and the
             // fault shows up when the zeros after it are decoded.
             std::string broken = picture.substr(0, 40) + std::string(200, '\0');
             _s.Serve("/a.png", broken);
         },
         "cannot be used"},
        {"a huge picture answer",
         [&](LocalHttpServer& _s) {
             _s.Serve("/config.json", Config(Item("2030-01-01", "a.png")));
             // 9 << 20 is 9437184 bytes, which is over the limit for a picture.
             _s.ServeHuge("/a.png", 9 << 20, true);
         },
         "larger than"},
        {"a slow picture answer",
         [&](LocalHttpServer& _s) {
             _s.Serve("/config.json", Config(Item("2030-01-01", "a.png")));
             // The limits from SetUp, 1000 ms for the whole download, are what turn this slow
             // answer into a timeout.
             _s.ServeSlowly("/a.png", picture, std::chrono::milliseconds(300));
         },
         "Timeout"},
        {"a server that closes mid-body",
         [&](LocalHttpServer& _s) {
             _s.Serve("/config.json", Config(Item("2030-01-01", "a.png")));
             _s.ServeHalfThenClose("/a.png", picture);
         },
         "picture could not be fetched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<engine::World>();
        // A server for each case means that no answer of an earlier case can still be found under
        // the same path.
        LocalHttpServer own;
        BSponsorshipManager::BaseAddress = own.BaseUrl();
        c.serve(own);
        const engine::LogCapture log;
        RunManager();
        // A failed fetch still leaves an entry for both placements, each without a picture. The
        // assertion is fatal because the next line reads through the optional.
        ASSERT_TRUE(BSponsorshipManager::ImageMapping.has_value());
        EXPECT_EQ(BSponsorshipManager::ImageMapping->size(), 2u);
        EXPECT_FALSE(BSponsorshipManager::CheckIfActive("billboard"));
        EXPECT_EQ(BSponsorshipManager::GetSponsorImage("billboard"), nullptr);
        // The first count takes in all lines with the manager's prefix, so a fault may not be
        // reported twice or draw a second complaint after it; the second count checks that the one
        // line gives the right reason.
        EXPECT_EQ(Count(log.Text(), "sponsorship:"), 1) << log.Text();
        EXPECT_EQ(Count(log.Text(), c.logged), 1) << log.Text();
    }
}

TEST_F(BSponsorshipManagerTest, AnExpiredBillboardLeavesTheSecondPlacementActive) {
    // The two dates also differ in form: a bare day, and a day with hours and minutes after a
    // space. The first is past by the fixed clock, the second is not.
    server.Serve("/config.json", Config(Item("2027-01-01", "board.png"), Item("2027-12-31 23:00", "bot.png", 40, 40)));
    server.Serve("/board.png", PictureBytes(98, 36, Magenta));
    server.Serve("/bot.png", PictureBytes(40, 40, Magenta));
    RunManager();
    EXPECT_FALSE(BSponsorshipManager::CheckIfActive("billboard"));
    EXPECT_TRUE(BSponsorshipManager::CheckIfActive("giftbot"));
    // The date is judged before the download, so the picture is not requested even though the
    // server has it.
    EXPECT_EQ(server.Hits("/board.png"), 0) << "an expired picture is not downloaded";
}

TEST_F(BSponsorshipManagerTest, NothingIsFetchedWithoutABaseAddressOrAConnection) {
    server.Serve("/config.json", Config(Item("2030-01-01", "board.png")));
    server.Serve("/board.png", PictureBytes(98, 36, Magenta));
    // Each pass lacks one condition: offline with a good address, then online with an empty one.
    // The server could answer both, so the hit count of 0 at the end shows that no request was
    // made in either.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online without an address" : "offline");
        world.reset();
        world = std::make_unique<engine::World>();
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(online));
        BSponsorshipManager::BaseAddress = online ? "" : server.BaseUrl();
        RunManager();
        ASSERT_TRUE(BSponsorshipManager::ImageMapping.has_value()) << "the placements exist, empty";
        EXPECT_FALSE(BSponsorshipManager::CheckIfActive("billboard"));
    }
    EXPECT_EQ(server.TotalHits(), 0);
}

// A billboard sign: the object with the component and its sponsor container with the sprite.
struct Sign {
    // Builds the container as a child of the sign's object and hands the component the references
    // it works on. The Ref members turn false once their object is destroyed, which is how the
    // test sees that the container was removed.
    explicit Sign(engine::World& _world) {
        engine::GameObject* board = _world.CreateObject("Sign");
        engine::GameObject* containerObject = _world.CreateObject("SponsorContainer", &board->transform());
        sprite = containerObject->AddComponent<engine::SpriteRenderer>();
        billboard = board->AddComponent<game::BBillboardSponsorshipImage>();
        billboard->sponsorContainer = containerObject;
        billboard->sponsorSprite = sprite;
        billboard->frameSize = {940.0f, 320.0f};
        container = containerObject;
    }
    game::BBillboardSponsorshipImage* billboard = nullptr;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::SpriteRenderer> sprite;
};

TEST_F(BSponsorshipManagerTest, ABillboardSignShowsTheArtworkFittedOrRemovesItsContainer) {
    Sign blank(*world);
    StepFrames(2);
    EXPECT_FALSE(blank.container) << "no artwork: the sponsor container is gone";

    const auto artwork = std::make_shared<engine::Image>(98, 36);
    // The mapping is set before the second sign is made, so that sign finds the artwork in its
    // first frames; the blank sign has already had its two frames without it.
    BSponsorshipManager::ImageMapping = {{"billboard", artwork}, {"giftbot", nullptr}};
    Sign sponsored(*world);
    StepFrames(2);
    ASSERT_TRUE(sponsored.sprite);
    EXPECT_EQ(sponsored.sprite->image, artwork);
    // 98x36 fitted into 940x320 keeps its shape: the height fills, the width follows.
    EXPECT_NEAR(sponsored.sprite->size.y, 320.0f, 0.01f);
    // The scale is the smaller of 940 / 98 = 9.59 and 320 / 36 = 8.89, so the width comes to about
    // 871 and stays inside the frame.
    EXPECT_NEAR(sponsored.sprite->size.x, 320.0f * 98.0f / 36.0f, 0.01f);
}

}  // namespace
