#include "platform/sdl/SdlWindowHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerRouter.h"
#include "tests/platform/SdlTestEvents.h"
#include "tests/support/WorldFixture.h"

namespace {

using sdl_test_events::KeyEvent;
using sdl_test_events::Plain;
using sdl_test_events::WindowEvent;

// Plays a script: each frame's Update queues the SDL events the host polls before the next frame.
class ScriptedPlayer : public engine::Component {
public:
    int updates = 0;
    int attackPressedOnFrame = 0;

protected:
    void Update() override {
        ++updates;
        if (engine::Input::GetKeyDown(engine::Key::J)) attackPressedOnFrame = updates;
        SDL_Event e = updates == 1   ? KeyEvent(SDLK_j, true)
                      : updates == 2 ? WindowEvent(SDL_WINDOWEVENT_MINIMIZED)
                      : updates == 3 ? WindowEvent(SDL_WINDOWEVENT_RESTORED)
                                     : Plain(SDL_QUIT);
        SDL_PushEvent(&e);
    }
};

class SdlWindowHostTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // SDL's dummy video driver opens windows with no display, so the real loop runs on CI.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Input::Reset();
        // As in the app: the router takes the host's queued input in at the start of each frame.
        world->System<engine::PointerRouter>();
        std::string error;
        settings.fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(settings.fonts) << error;
        settings.width = 320;
        settings.height = 200;
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    platform::WindowSettings settings;
};

TEST_F(SdlWindowHostTest, RunsFramesWithPolledInputUntilQuitAndDrawsOnlyInTheForeground) {
    auto* player = world->CreateObject("player")->AddComponent<ScriptedPlayer>();
    int built = 0;
    engine::Vec2 listSize;
    const auto build = [&](const engine::World&, engine::DrawList& _list) {
        ++built;
        listSize = {static_cast<float>(_list.width), static_cast<float>(_list.height)};
    };
    engine::LogCapture log;
    EXPECT_EQ(platform::SdlWindowHost(settings).Run(*world, build), 0) << log.Text();
    EXPECT_EQ(player->updates, 4);
    EXPECT_EQ(built, 3) << "the minimised frame was drawn";
    EXPECT_EQ(player->attackPressedOnFrame, 2) << "a key polled after frame 1 must arrive in frame 2";
    EXPECT_GE(engine::Time::UnscaledDeltaTime(), 0.015f) << "frames ran faster than 60 a second";
    EXPECT_EQ(engine::Screen::Width(), 320);
    EXPECT_EQ(engine::Screen::Height(), 200);
    EXPECT_EQ(listSize, (engine::Vec2{320, 200}));
}

TEST_F(SdlWindowHostTest, StatsPrintOneBlockForTheFramesDrawn) {
    world->CreateObject("player")->AddComponent<ScriptedPlayer>();
    settings.stats = true;
    const auto build = [](const engine::World&, engine::DrawList& _list) {
        const engine::Color red{1, 0, 0, 1};
        _list.AddQuad({{0, 0}, red, {}}, {{50, 0}, red, {}}, {{50, 50}, red, {}}, {{0, 50}, red, {}});
    };
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(platform::SdlWindowHost(settings).Run(*world, build), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Four frames ran; the minimised one drew nothing and is not counted.
    EXPECT_EQ(out.rfind("frame stats: 3 frames\n", 0), 0u) << out;
    for (const char* row : {"update ms", "frame build ms", "draw/present ms", "frame ms", "draw calls", "vertices"})
        EXPECT_NE(out.find(row), std::string::npos) << row << " missing from\n" << out;
    EXPECT_NE(out.find("  vertices                 6         6         6         6"), std::string::npos) << out;
}

// The window filters scaled sprites; once it is closed, renderers made later in the process (the
// drawer's software canvas) must get SDL's nearest-pixel scaling again, or what was set before.
TEST_F(SdlWindowHostTest, LeavesSdlHintsAsItFoundThem) {
    const struct {
        const char* name;
        const char* before;
    } cases[] = {{"hints unset", nullptr}, {"hints set by someone else", "best"}};
    const auto nothing = [](const engine::World&, engine::DrawList&) {};
    world->CreateObject("player")->AddComponent<ScriptedPlayer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* hint : {SDL_HINT_RENDER_SCALE_QUALITY, SDL_HINT_ANDROID_TRAP_BACK_BUTTON}) {
            if (c.before) SDL_SetHint(hint, c.before);
            else SDL_ResetHint(hint);
        }
        engine::LogCapture log;
        ASSERT_EQ(platform::SdlWindowHost(settings).Run(*world, nothing), 0) << log.Text();
        for (const char* hint : {SDL_HINT_RENDER_SCALE_QUALITY, SDL_HINT_ANDROID_TRAP_BACK_BUTTON}) {
            const char* after = SDL_GetHint(hint);
            EXPECT_EQ(after ? std::string(after) : "(unset)", c.before ? c.before : "(unset)") << hint;
            SDL_ResetHint(hint);
        }
    }
}

TEST_F(SdlWindowHostTest, NoVideoGivesAClearErrorAndExitCode) {
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    int built = 0;
    const auto build = [&](const engine::World&, engine::DrawList&) { ++built; };
    EXPECT_EQ(platform::SdlWindowHost(settings).Run(*world, build), 1);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(log.Contains("--headless")) << log.Text();
}

}  // namespace
