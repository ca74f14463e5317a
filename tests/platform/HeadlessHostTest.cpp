#include "platform/headless/HeadlessHost.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerRouter.h"
#include "platform/sdl/SdlHandles.h"
#include "tests/support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

class FrameCounter : public engine::Component {
public:
    int updates = 0;
    int attackPresses = 0;
    double lastDelta = 0.0;

protected:
    void Update() override {
        ++updates;
        lastDelta = engine::Time::UnscaledDeltaTime();
        if (engine::Input::GetKeyDown(engine::Key::J)) ++attackPresses;
    }
};

// Paints the left half of the screen red, whatever its size.
void LeftHalfRed(const engine::World&, engine::DrawList& _list) {
    const float w = static_cast<float>(_list.width) / 2.0f, h = static_cast<float>(_list.height);
    const engine::Color red{1, 0, 0, 1};
    _list.AddQuad({{0, 0}, red, {}}, {{w, 0}, red, {}}, {{w, h}, red, {}}, {{0, h}, red, {}});
}

class HeadlessHostTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::Input::Reset();
        // As in the app: the router takes the host's queued input in at the start of each frame.
        world->System<engine::PointerRouter>();
        counter = world->CreateObject("counter")->AddComponent<FrameCounter>();
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(fonts) << error;
        folder = fs::path(::testing::TempDir()) /
                 ("headless-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    platform::HeadlessSettings Settings(int _frames, std::string _screenshot = {}) {
        platform::HeadlessSettings settings;
        settings.frames = _frames;
        settings.width = 96;
        settings.height = 54;
        settings.screenshot = std::move(_screenshot);
        settings.fonts = fonts;
        return settings;
    }

    FrameCounter* counter = nullptr;
    std::shared_ptr<platform::SdlFonts> fonts;
    fs::path folder;
};

TEST_F(HeadlessHostTest, StepsFixedFramesWithInputAndScreenSize) {
    engine::Input::PushKey(engine::Key::J, true);
    int built = 0;
    const auto build = [&](const engine::World&, engine::DrawList&) { ++built; };
    const int code = platform::HeadlessHost(Settings(7)).Run(*world, build);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(counter->updates, 7);
    EXPECT_EQ(engine::Time::FrameCount(), 7u);
    EXPECT_FLOAT_EQ(static_cast<float>(counter->lastDelta), 1.0f / 60.0f);
    EXPECT_EQ(counter->attackPresses, 1) << "queued input never reached a frame";
    EXPECT_EQ(engine::Screen::Width(), 96);
    EXPECT_EQ(engine::Screen::Height(), 54);
    EXPECT_EQ(built, 0) << "a frame was built with no screenshot asked for";
}

TEST_F(HeadlessHostTest, StopsEarlyWhenAskedAfterAFrame) {
    platform::HeadlessSettings settings = Settings(100);
    settings.stopWhen = [this] { return counter->updates == 3; };
    EXPECT_EQ(platform::HeadlessHost(std::move(settings)).Run(*world, [](const engine::World&, engine::DrawList&) {}), 0);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(HeadlessHostTest, ScreenshotIsTheLastFrameAsAPng) {
    const fs::path png = folder / "shot.png";
    EXPECT_EQ(platform::HeadlessHost(Settings(3, png.string())).Run(*world, LeftHalfRed), 0);
    EXPECT_EQ(counter->updates, 3);

    const platform::SurfacePtr loaded(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 96);
    EXPECT_EQ(loaded->h, 54);
    const platform::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    const auto pixel = [&](int _x, int _y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + _y * rgba->pitch + _x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(10, 27), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixel(80, 27), (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(fs::exists(folder / "shot.png.partial"));
}

TEST_F(HeadlessHostTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path png = folder / "missing-folder" / "shot.png";
    engine::LogCapture log;
    EXPECT_EQ(platform::HeadlessHost(Settings(2, png.string())).Run(*world, LeftHalfRed), 1);
    EXPECT_TRUE(log.Contains("cannot write")) << log.Text();
    EXPECT_TRUE(fs::is_empty(folder));
}

// The picture is written beside the target and renamed over it, which replaced whatever stood
// there: a symbolic link (not the file it names), a named pipe, a device node.
TEST_F(HeadlessHostTest, ScreenshotRefusesATargetThatIsNotARegularFile) {
    std::ofstream(folder / "precious.txt") << "keep me";
    fs::create_symlink(folder / "precious.txt", folder / "link.png");
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0644), 0);
    fs::create_directory(folder / "folder.png");
    std::ofstream(folder / "old.png") << "an old picture";
    fs::create_symlink(folder / "precious.txt", folder / "partial.png.partial");

    const struct {
        const char* target;
        const char* says;
        bool before;
    } cases[] = {
        {"link.png", "it is a symbolic link", true},
        {"pipe.png", "it is a named pipe", true},
        {"folder.png", "it is a folder", true},
        {"partial.png", "it is a symbolic link", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        engine::LogCapture log;
        const int updatesBefore = counter->updates;
        EXPECT_EQ(platform::HeadlessHost(Settings(2, (folder / c.target).string())).Run(*world, LeftHalfRed), 1);
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
        if (c.before) {
            EXPECT_EQ(counter->updates, updatesBefore) << "refused before the run";
        }
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    std::string kept;
    std::getline(std::ifstream(folder / "precious.txt"), kept);
    EXPECT_EQ(kept, "keep me");
    EXPECT_EQ(fs::status(folder / "pipe.png").type(), fs::file_type::fifo);

    // A regular file is replaced as before.
    EXPECT_EQ(platform::HeadlessHost(Settings(2, (folder / "old.png").string())).Run(*world, LeftHalfRed), 0);
    const platform::SurfacePtr loaded(IMG_Load((folder / "old.png").string().c_str()));
    EXPECT_TRUE(loaded) << IMG_GetError();
}

TEST_F(HeadlessHostTest, ScreenshotWithoutFontsFailsBeforeRunning) {
    platform::HeadlessSettings settings = Settings(2, (folder / "shot.png").string());
    settings.fonts = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(platform::HeadlessHost(settings).Run(*world, LeftHalfRed), 1);
    EXPECT_EQ(counter->updates, 0);
    EXPECT_TRUE(log.Contains("fonts")) << log.Text();
}

}  // namespace
