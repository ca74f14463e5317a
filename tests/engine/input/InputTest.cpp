#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

using engine::Key;
using engine::PointerEvent;

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
    }
    void TearDown() override { engine::Input::Reset(); }

    // What the world does at the start of a frame, as far as input is concerned.
    static void NextFrame() {
        engine::Time::BeginFrame(1.0 / 60.0);
        engine::Input::BeginFrame();
    }
};

TEST_F(Input, KeyEdgesLastOneFrameWhileTheHoldLasts) {
    struct Frame {
        std::vector<std::pair<Key, bool>> pushed;
        bool held, down, up;
    };
    const Frame frames[] = {
        {{{Key::Escape, true}}, true, true, false},
        {{}, true, false, false},
        {{{Key::Escape, true}}, true, false, false},  // a repeat is not a new press
        {{{Key::Escape, false}}, false, false, true},
        {{{Key::Escape, true}, {Key::Escape, false}}, false, true, true},  // tapped between frames
        {{}, false, false, false},
    };
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(index++);
        for (const auto& [key, down] : f.pushed) engine::Input::PushKey(key, down);
        NextFrame();
        EXPECT_EQ(engine::Input::GetKey(Key::Escape), f.held);
        EXPECT_EQ(engine::Input::GetKeyDown(Key::Escape), f.down);
        EXPECT_EQ(engine::Input::GetKeyUp(Key::Escape), f.up);
        EXPECT_FALSE(engine::Input::GetKey(Key::Right));
    }
}

TEST_F(Input, PointerEventsArriveInOrderForOneFrame) {
    engine::Input::PushPointer({PointerEvent::Type::Down, 1, 0, {10, 20}});
    engine::Input::PushPointer({PointerEvent::Type::Move, 1, 0, {30, 40}});
    EXPECT_TRUE(engine::Input::PointerEvents().empty());  // nothing before the frame starts
    NextFrame();
    engine::Input::BeginFrame();  // a second call in the same frame keeps the frame's events
    ASSERT_EQ(engine::Input::PointerEvents().size(), 2u);
    EXPECT_EQ(engine::Input::PointerEvents()[1].type, PointerEvent::Type::Move);
    EXPECT_EQ(engine::Input::LastPointerPosition(), (engine::Vec2{30, 40}));
    EXPECT_TRUE(engine::Input::IsPointerHeld(1));
    EXPECT_FALSE(engine::Input::IsPointerHeld(0));

    engine::Input::PushPointer({PointerEvent::Type::Up, 1, 0, {30, 40}});
    NextFrame();
    EXPECT_FALSE(engine::Input::IsPointerHeld(1));
    NextFrame();
    EXPECT_TRUE(engine::Input::PointerEvents().empty());
}

TEST_F(Input, AppPauseAndFocusAreRaisedWhenTheFrameStarts) {
    std::vector<bool> paused, focused;
    const engine::ScopedConnection onPause(engine::Input::ApplicationPause(), [&](bool _p) { paused.push_back(_p); });
    const engine::ScopedConnection onFocus(engine::Input::ApplicationFocus(), [&](bool _f) { focused.push_back(_f); });
    engine::Input::PushAppPause(true);
    engine::Input::PushAppFocus(false);
    engine::Input::PushAppPause(false);
    EXPECT_TRUE(paused.empty());
    NextFrame();
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(focused, (std::vector<bool>{false}));
}

TEST_F(Input, ATouchScreenIsKnownFromTheHostOrFromTheFirstFinger) {
    EXPECT_FALSE(engine::Input::HasTouchScreen());
    engine::Input::PushPointer({PointerEvent::Type::Down, 0, 0, {10, 20}});
    NextFrame();
    EXPECT_FALSE(engine::Input::HasTouchScreen()) << "the mouse is no touch screen";
    engine::Input::PushPointer({PointerEvent::Type::Down, 1, 0, {10, 20}});
    NextFrame();
    EXPECT_TRUE(engine::Input::HasTouchScreen());

    engine::Input::Reset();
    engine::Input::SetTouchScreen(true);
    EXPECT_TRUE(engine::Input::HasTouchScreen());
}

TEST_F(Input, ThePadIsInUseFromItsLastPressUntilAKeyOrAPointerPress) {
    EXPECT_FALSE(engine::Input::PadInUse());
    const struct {
        const char* what;
        void (*push)();
        bool padInUse;
    } steps[] = {
        {"a pad button", [] { engine::Input::PushKey(Key::PadSouth, true); }, true},
        {"its release", [] { engine::Input::PushKey(Key::PadSouth, false); }, true},
        {"the navigator's tap", [] { engine::Input::PushPointer({PointerEvent::Type::Down, PointerEvent::PadPointerId, 0, {}}); }, true},
        {"a key", [] { engine::Input::PushKey(Key::J, true); }, false},
        {"the d-pad", [] { engine::Input::PushKey(Key::PadUp, true); }, true},
        {"the mouse", [] { engine::Input::PushPointer({PointerEvent::Type::Down, 0, 0, {}}); }, false},
    };
    for (const auto& step : steps) {
        step.push();
        NextFrame();
        EXPECT_EQ(engine::Input::PadInUse(), step.padInUse) << step.what;
    }
}

}  // namespace
