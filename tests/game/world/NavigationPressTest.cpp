#include "game/world/NavigationPress.h"

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Input;
using engine::PointerEvent;
using engine::Vec2;

class NavigationPress : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        Input::Reset();
        engine::Screen::SetSize(2048, 1152);
        world->System<engine::PointerRouter>();
    }
    void TearDown() override { Input::Reset(); }

    static void Pointer(PointerEvent::Type _type, Vec2 _at) { Input::PushPointer({_type, 0, 0, _at}); }

    // Runs one frame with what was pushed and asks the press about it.
    bool Frame() {
        StepFrames(1);
        return press.Poll(*world);
    }

    game::NavigationPress press;
};

TEST_F(NavigationPress, EachGestureCountsOnce) {
    struct Step {
        std::function<void()> push;
        bool pressed;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    using T = PointerEvent::Type;
    const std::vector<Case> cases{
        {"right arrow", {{[] { Input::PushKey(engine::Key::Right, true); }, true}, {[] {}, false}}},
        {"tap on the right half",
         {{[] { Pointer(T::Down, {1600, 500}); }, true},
          {[] { Pointer(T::Move, {1400, 500}); }, false},
          {[] { Pointer(T::Up, {1400, 500}); }, false}}},
        {"tap on the left half", {{[] { Pointer(T::Down, {400, 500}); }, false}, {[] { Pointer(T::Up, {400, 500}); }, false}}},
        {"leftward swipe",
         {{[] { Pointer(T::Down, {800, 500}); }, false},
          {[] { Pointer(T::Move, {760, 500}); }, false},
          {[] { Pointer(T::Move, {600, 500}); }, true},
          {[] { Pointer(T::Move, {200, 500}); }, false},
          {[] { Pointer(T::Up, {200, 500}); }, false}}},
        {"rightward swipe", {{[] { Pointer(T::Down, {200, 500}); }, false}, {[] { Pointer(T::Move, {800, 500}); }, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].push();
            EXPECT_EQ(Frame(), c.steps[i].pressed) << "frame " << i;
        }
        Pointer(T::Up, {0, 0});
        Frame();
    }
}

TEST_F(NavigationPress, TapOnUiDoesNotCount) {
    engine::GameObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* panel = world->CreateObject("Panel", &canvasObject->transform());
    panel->AddComponent<engine::RectTransform>()->sizeDelta = {2048, 1152};
    panel->AddComponent<engine::UIImage>();
    StepFrames(1);
    Pointer(PointerEvent::Type::Down, {1600, 500});
    EXPECT_FALSE(Frame());
    Pointer(PointerEvent::Type::Move, {1200, 500});
    EXPECT_FALSE(Frame());
}

TEST_F(NavigationPress, TapOnSomethingThatTakesTapsDoesNotCount) {
    world->CreateObject("Camera")->AddComponent<engine::Camera2D>();
    engine::GameObject* coin = world->CreateObject("Coin");
    coin->transform().localPosition = {600, 0};  // right of the centre: screen x 1624
    coin->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
    StepFrames(1);
    Pointer(PointerEvent::Type::Down, {1624, 576});
    EXPECT_FALSE(Frame()) << "the tap was the coin's";
    Pointer(PointerEvent::Type::Up, {1624, 576});
    Frame();
    Pointer(PointerEvent::Type::Down, {1800, 576});
    EXPECT_TRUE(Frame()) << "beside the coin the right part of the screen still moves on";
}

}  // namespace
