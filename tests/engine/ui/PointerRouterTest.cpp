#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using engine::BoxCollider2D;
using engine::Button;
using engine::Camera2D;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Component;
using engine::PointerEventData;
using engine::UIImage;
using engine::Vec2;

namespace {

using Journal = std::vector<std::string>;

// Writes every pointer call it gets as "name.Call".
class Recorder : public Component, public engine::PointerHandler {
public:
    Recorder(Journal& _journal, std::string _name) : journal(&_journal), name(std::move(_name)) {}
    std::function<void()> onDown;
    PointerEventData lastEvent;

    void OnPointerEnter(const PointerEventData& _e) override { Note("Enter", _e); }
    void OnPointerExit(const PointerEventData& _e) override { Note("Exit", _e); }
    void OnPointerDown(const PointerEventData& _e) override {
        Note("Down", _e);
        if (onDown) onDown();
    }
    void OnPointerUp(const PointerEventData& _e) override { Note("Up", _e); }
    void OnPointerClick(const PointerEventData& _e) override { Note("Click", _e); }

private:
    void Note(const char* _what, const PointerEventData& _e) {
        journal->push_back(name + "." + _what);
        lastEvent = _e;
    }
    Journal* journal;
    std::string name;
};

class PointerRouter : public testing_support::UiScene {
protected:
    // A button with an image, centred at a canvas point, that counts its clicks.
    Button* MakeButton(Component* _parent, const std::string& _name, Vec2 _center, int& _clicks) {
        auto* image = Add<UIImage>(_parent, _name, _center, {200, 100});
        auto* button = image->gameObject().AddComponent<Button>();
        button->onClick.Add([&_clicks] { ++_clicks; });
        return button;
    }
    // A camera at the origin and a 100-unit box collider at a world point that journals taps.
    Recorder* MakeCollider(Vec2 _world) {
        if (!world->FindObjectOfType<Camera2D>()) world->CreateObject("Camera")->AddComponent<Camera2D>();
        engine::GameObject* object = world->CreateObject("Pickup");
        object->transform().localPosition = _world;
        object->AddComponent<BoxCollider2D>()->size = {100, 100};
        return object->AddComponent<Recorder>(journal, "pickup");
    }
    Journal journal;
};

TEST_F(PointerRouter, HighestCanvasThenLaterSiblingTakesTheTap) {
    int low = 0, high = 0, highSibling = 0;
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 1);  // created later, sorted lower
    MakeButton(top, "high", {0, 0}, high);
    MakeButton(bottom, "low", {0, 0}, low);

    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    MakeButton(top, "high sibling", {50, 0}, highSibling);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(highSibling, 1);
    EXPECT_EQ(high, 1);

    bottom->sortingOrder = 10;
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(highSibling, 1);
}

TEST_F(PointerRouter, CanvasGroupDecidesWhetherTouchesPassAndButtonsWork) {
    struct Case {
        const char* name;
        bool blocksRaycasts, interactable;
        int expectTop, expectBelow;
    };
    const Case cases[] = {
        {"default group", true, true, 1, 0},
        {"lets pointers through", false, true, 0, 1},
        {"not interactable still blocks", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int topClicks = 0, belowClicks = 0;
        Canvas* below = MakeCanvas("Below", 0);
        Canvas* overlay = MakeCanvas("Overlay", 1);
        auto* group = overlay->gameObject().AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.blocksRaycasts;
        group->interactable = c.interactable;
        MakeButton(below, "below", {0, 0}, belowClicks);
        MakeButton(overlay, "top", {0, 0}, topClicks);
        StepFrames(1);
        Tap(ScreenOf({0, 0}));
        EXPECT_EQ(topClicks, c.expectTop);
        EXPECT_EQ(belowClicks, c.expectBelow);
        world->Destroy(&below->gameObject());
        world->Destroy(&overlay->gameObject());
        StepFrames(1);
    }
}

TEST_F(PointerRouter, NonInteractableButtonTakesNoPressButStillShieldsTheWorld) {
    Recorder* pickup = MakeCollider({0, 0});
    int clicks = 0, downs = 0;
    Button* button = MakeButton(MakeCanvas("Hud"), "attack", {0, 0}, clicks);
    button->onPointerDown.Add([&](const PointerEventData&) { ++downs; });
    button->interactable = false;

    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(router->IsPointerOverUI());
    EXPECT_EQ(router->Raycast(ScreenOf({0, 0})).object, &button->gameObject());

    world->Destroy(&button->gameObject());
    StepFrames(1);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(router->Raycast(ScreenOf({0, 0})).collider, pickup->gameObject().GetComponent<BoxCollider2D>());
    EXPECT_FALSE(journal.empty());
}

TEST_F(PointerRouter, ClickNeedsTheReleaseOnTheButtonThatWasPressed) {
    int leftClicks = 0, rightClicks = 0, leftUps = 0;
    Canvas* canvas = MakeCanvas("Canvas");
    Button* left = MakeButton(canvas, "left", {-300, 0}, leftClicks);
    MakeButton(canvas, "right", {300, 0}, rightClicks);
    left->onPointerUp.Add([&](const PointerEventData&) { ++leftUps; });

    Press(ScreenOf({-300, 0}));
    MoveTo(ScreenOf({300, 0}));
    Release(ScreenOf({300, 0}));
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_EQ(leftUps, 1);

    Press(ScreenOf({-300, 0}));
    MoveTo(ScreenOf({300, 0}));
    MoveTo(ScreenOf({-290, 0}));  // back onto the pressed button before letting go
    Release(ScreenOf({-290, 0}));
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(PointerRouter, OnlyGraphicsThatTakeHitsKeepTapsFromTheColliderBelow) {
    struct Case {
        const char* name;
        std::function<void(UIImage&)> setUp;
        bool colliderTapped;
    };
    const Case cases[] = {
        {"visible image", [](UIImage&) {}, false},
        {"fully transparent image", [](UIImage& _i) { _i.color.a = 0.0f; }, false},
        {"image that takes no hits", [](UIImage& _i) { _i.raycastTarget = false; }, true},
        {"hidden canvas", [](UIImage& _i) { _i.GetCanvas()->visible = false; }, true},
        {"inactive image", [](UIImage& _i) { _i.gameObject().SetActive(false); }, true},
        {"image scaled to nothing", [](UIImage& _i) { _i.transform().localScale = {0, 0}; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Recorder* pickup = MakeCollider({0, 0});
        auto* image = Add<UIImage>(MakeCanvas("Fade"), "cover", {0, 0}, {4000, 4000});
        c.setUp(*image);
        Tap(ScreenOf({0, 0}));
        EXPECT_EQ(!journal.empty(), c.colliderTapped);
        EXPECT_EQ(router->IsPointerOverUI(), !c.colliderTapped);
        world->Destroy(&pickup->gameObject());
        world->Destroy(&image->GetCanvas()->gameObject());
        StepFrames(1);
    }
}

TEST_F(PointerRouter, ColliderTakesTapsThroughAZoomedCamera) {
    auto* camera = world->CreateObject("Camera")->AddComponent<Camera2D>();
    camera->transform().localPosition = {100, 50};
    camera->zoom = 2.0f;
    Recorder* pickup = MakeCollider({150, 50});  // 100 × 100 world units: 200 × 200 pixels
    const Vec2 centre = camera->WorldToScreen({150, 50});
    ASSERT_EQ(centre, (Vec2{1124, 576}));

    Tap({centre.x + 98, centre.y - 98});
    const Journal tapped{"pickup.Enter", "pickup.Down", "pickup.Up", "pickup.Click"};
    EXPECT_EQ(journal, tapped);
    EXPECT_NEAR(pickup->lastEvent.worldPosition.x, 199.0f, 0.01f);
    EXPECT_NEAR(pickup->lastEvent.worldPosition.y, 99.0f, 0.01f);
    EXPECT_FALSE(pickup->lastEvent.hitIsUI);

    journal.clear();
    Tap({centre.x + 102, centre.y});
    EXPECT_EQ(journal, (Journal{"pickup.Exit"}));
}

TEST_F(PointerRouter, TouchEndsOverNothingWhileTheMouseStaysOver) {
    struct Case {
        int pointer;
        Journal expected;
    };
    const Case cases[] = {
        {0, {"b.Enter", "b.Down", "b.Up", "b.Click"}},
        {1, {"b.Enter", "b.Down", "b.Up", "b.Click", "b.Exit"}},
    };
    auto* image = Add<UIImage>(MakeCanvas("Canvas"), "b", {0, 0}, {100, 100});
    image->gameObject().AddComponent<Recorder>(journal, "b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        journal.clear();
        Tap(ScreenOf({0, 0}), c.pointer);
        EXPECT_EQ(journal, c.expected);
        MoveTo(ScreenOf({500, 500}), c.pointer);
    }
}

TEST_F(PointerRouter, ReleaseFollowsATakenPressAfterTheButtonStopsBeingInteractable) {
    int clicks = 0, downs = 0, ups = 0;
    Button* block = MakeButton(MakeCanvas("Hud"), "block", {0, 0}, clicks);
    block->onPointerDown.Add([&](const PointerEventData&) { ++downs; });
    block->onPointerUp.Add([&](const PointerEventData&) { ++ups; });

    Press(ScreenOf({0, 0}));
    block->interactable = false;  // a stun while the button is held
    Release(ScreenOf({0, 0}));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0);

    Tap(ScreenOf({0, 0}));  // while still stunned: nothing at all
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(PointerRouter, ThrowingHandlerIsLoggedAndTheNextStillRuns) {
    auto* image = Add<UIImage>(MakeCanvas("Canvas"), "b", {0, 0}, {100, 100});
    image->gameObject().AddComponent<Recorder>(journal, "first")->onDown = [] { throw std::runtime_error("boom"); };
    image->gameObject().AddComponent<Recorder>(journal, "second");
    engine::LogCapture log;
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(log.Contains("OnPointerDown"));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "second.Down"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "second.Click"), journal.end());
}

TEST_F(PointerRouter, PressedObjectDestroyedMidPressGetsNothingMore) {
    auto* image = Add<UIImage>(MakeCanvas("Canvas"), "b", {0, 0}, {100, 100});
    image->gameObject().AddComponent<Recorder>(journal, "b");
    Press(ScreenOf({0, 0}));
    world->Destroy(&image->gameObject());
    StepFrames(1);
    journal.clear();
    Release(ScreenOf({0, 0}));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(router->IsPointerOverUI());
}

}  // namespace
