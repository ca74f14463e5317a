#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "tests/engine/ui/UiScene.h"

using engine::Key;
using engine::Vec2;

namespace {

// A menu of five buttons in two rows and one below, made in an order unlike their places:
//   A  B
//   C  D
//    E
class FocusNavigator : public testing_support::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        navigator = &world->System<engine::FocusNavigator>();
        BuildMenu();
    }
    // A new menu in place of the last one.
    void BuildMenu() {
        if (menu) {
            menu->gameObject().SetActive(false);
            world->Destroy(&menu->gameObject());
        }
        buttons.clear();
        clicks.clear();
        menu = MakeCanvas("Menu");
        menu->gameObject().AddComponent<engine::FocusScope>();
        for (const auto& [name, at] : {std::pair{"E", Vec2{-60, -250}}, {"D", {300, 0}}, {"B", {300, 200}}, {"C", {-300, 0}},
                                       {"A", {-300, 200}}})
            buttons[name] = MakeButton(menu, name, at);
        StepFrames(1);
    }
    engine::Button* MakeButton(engine::Component* _parent, const std::string& _name, Vec2 _at, Vec2 _size = {240, 120}) {
        auto* button = Add<engine::UIImage>(_parent, _name, _at, _size)->gameObject().AddComponent<engine::Button>();
        button->onClick.Add([this, _name] { ++clicks[_name]; });
        return button;
    }
    void PressKey(Key _key) {
        engine::Input::PushKey(_key, true);
        StepFrames(1);
        engine::Input::PushKey(_key, false);
        StepFrames(1);
    }
    std::string FocusedName() const {
        const engine::Button* focused = navigator->Focused();
        return focused ? focused->gameObject().name : "none";
    }
    // The ring is drawn under the focused button, and only there.
    bool RingOn(const engine::Button& _button) const {
        const auto* ring = _button.gameObject().GetComponentInChildren<engine::FocusRing>();
        return ring && ring->gameObject().ActiveInHierarchy();
    }

    engine::FocusNavigator* navigator = nullptr;
    engine::Canvas* menu = nullptr;
    std::map<std::string, engine::Button*> buttons;
    std::map<std::string, int> clicks;
};

TEST_F(FocusNavigator, TheFirstPressShowsTheFocusThenTheDpadAndArrowsMoveToTheNearestButtonThatWay) {
    EXPECT_EQ(FocusedName(), "none") << "no ring for a player who has not touched a pad";
    PressKey(Key::PadDown);
    EXPECT_EQ(FocusedName(), "A") << "the first press shows the top-left-most, without moving";
    EXPECT_TRUE(RingOn(*buttons["A"]));
    const struct {
        Key key;
        const char* to;
    } steps[] = {{Key::PadRight, "B"}, {Key::PadDown, "D"}, {Key::PadLeft, "C"}, {Key::PadLeft, "C"},
                 {Key::Down, "E"},     {Key::Down, "E"},    {Key::Up, "C"},      {Key::Right, "D"}, {Key::PadUp, "B"}};
    for (const auto& step : steps) {
        PressKey(step.key);
        EXPECT_EQ(FocusedName(), step.to);
    }
    EXPECT_TRUE(RingOn(*buttons["B"]));
    EXPECT_FALSE(RingOn(*buttons["A"]));
    EXPECT_TRUE(clicks.empty()) << "moving never presses";

    // A mouse or a finger puts the ring away; the next pad press brings it back where it was.
    MoveTo(ScreenOf({0, 500}));
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_FALSE(RingOn(*buttons["B"]));
    PressKey(Key::PadLeft);
    EXPECT_EQ(FocusedName(), "B");
}

TEST_F(FocusNavigator, SouthAndEnterTapTheFocusedButtonAndEastIsTheBackKey) {
    buttons["B"]->gameObject().GetComponent<engine::Button>()->onPointerDown.Add(
        [this](const engine::PointerEventData& _event) { EXPECT_EQ(_event.pointerId, engine::PointerEvent::PadPointerId); });
    menu->gameObject().GetComponent<engine::FocusScope>()->defaultFocus = buttons["B"];
    PressKey(Key::PadSouth);
    EXPECT_EQ(FocusedName(), "B");
    EXPECT_TRUE(clicks.empty()) << "the press that shows the focus presses nothing";
    PressKey(Key::PadSouth);
    PressKey(Key::Enter);
    EXPECT_EQ(clicks["B"], 2);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(navigator->Confirms(), 2);

    // The tap is a tap: a button made non-interactable between the press and its tap is not clicked.
    engine::Input::PushKey(Key::PadSouth, true);
    StepFrames(1);
    buttons["B"]->interactable = false;
    StepFrames(1);
    EXPECT_EQ(clicks["B"], 2);
    engine::Input::PushKey(Key::PadSouth, false);
    buttons["B"]->interactable = true;

    engine::Input::PushKey(Key::PadEast, true);
    StepFrames(1);
    EXPECT_FALSE(engine::Input::GetKeyDown(Key::Escape));
    StepFrames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(Key::Escape)) << "east goes back as the back key does";
    engine::Input::PushKey(Key::PadEast, false);
    StepFrames(1);
}

TEST_F(FocusNavigator, ButtonsThatATapCouldNotPressAreNeverFocused) {
    const struct {
        const char* name;
        void (*hide)(engine::Button&, engine::World&);
    } cases[] = {
        {"switched off", [](engine::Button& _b, engine::World&) { _b.gameObject().SetActive(false); }},
        {"not interactable", [](engine::Button& _b, engine::World&) { _b.interactable = false; }},
        {"in a group turned off",
         [](engine::Button& _b, engine::World&) { _b.gameObject().AddComponent<engine::CanvasGroup>()->interactable = false; }},
        {"faded out", [](engine::Button& _b, engine::World&) { _b.gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.0f; }},
        {"scaled to nothing", [](engine::Button& _b, engine::World&) { _b.transform().localScale = {0.0f, 0.0f}; }},
        {"under a panel",
         [](engine::Button& _b, engine::World& _world) {
             auto* panel = _world.CreateObject("Panel", _b.transform().GetParent())->AddComponent<engine::RectTransform>();
             panel->anchoredPosition = {300, 200};
             panel->sizeDelta = {400, 200};
             panel->gameObject().AddComponent<engine::UIImage>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BuildMenu();
        c.hide(*buttons["B"], *world);
        // The mouse puts the last case's ring away.
        MoveTo(ScreenOf({0, 500}));
        PressKey(Key::PadDown);
        ASSERT_EQ(FocusedName(), "A");
        PressKey(Key::PadRight);
        EXPECT_EQ(FocusedName(), "D") << "right of A, past B";
        PressKey(Key::PadUp);
        EXPECT_EQ(FocusedName(), "A") << "up from D, past B";
        PressKey(Key::PadSouth);
        EXPECT_EQ(clicks["A"], 1);
        EXPECT_EQ(clicks["B"], 0);
    }
}

TEST_F(FocusNavigator, ADialogOnTopOwnsTheFocusAndGivesItBackWhenItCloses) {
    PressKey(Key::PadDown);
    PressKey(Key::PadRight);
    PressKey(Key::PadDown);
    ASSERT_EQ(FocusedName(), "D");

    engine::Canvas* dialog = MakeCanvas("Dialog", 10);
    auto* scope = dialog->gameObject().AddComponent<engine::FocusScope>();
    auto* dim = Add<engine::UIImage>(dialog, "Dim", {0, 0}, {2048, 1152});
    dim->color = engine::Color{0, 0, 0, 0.5f};
    engine::Button* ok = MakeButton(dialog, "OK", {200, -100}, {300, 120});
    MakeButton(dialog, "Cancel", {-200, -100}, {300, 120});
    scope->defaultFocus = ok;
    StepFrames(1);
    EXPECT_EQ(FocusedName(), "OK") << "the dialog takes the focus as it opens, on its default";
    PressKey(Key::PadLeft);
    EXPECT_EQ(FocusedName(), "Cancel");
    PressKey(Key::PadUp);
    EXPECT_EQ(FocusedName(), "Cancel") << "the menu under the dialog is out of reach";
    PressKey(Key::PadSouth);
    EXPECT_EQ(clicks["Cancel"], 1);
    EXPECT_EQ(clicks.size(), 1u);

    dialog->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(FocusedName(), "D") << "closing the dialog gives the focus back where it was";
    dialog->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(FocusedName(), "Cancel") << "and the dialog remembers its own";
}

TEST_F(FocusNavigator, AScrollListScrollsToShowTheFocusedRow) {
    menu->gameObject().SetActive(false);
    engine::Canvas* settings = MakeCanvas("Settings");
    settings->gameObject().AddComponent<engine::FocusScope>();
    auto* view = Add<engine::UIImage>(settings, "View", {0, 0}, {400, 300})->gameObject().AddComponent<engine::ScrollRect>();
    view->horizontal = false;
    auto* content = world->CreateObject("Content", &view->transform())->AddComponent<engine::RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};
    view->content = content;
    for (int row = 0; row < 10; ++row) {
        engine::Button* button = MakeButton(content, "Row " + std::to_string(row), {0, 0}, {300, 80});
        auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->anchoredPosition = {0, -50.0f - 100.0f * static_cast<float>(row)};
    }
    StepFrames(1);
    PressKey(Key::PadDown);
    ASSERT_EQ(FocusedName(), "Row 0");
    const engine::Rect shown = view->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    for (int row = 1; row < 10; ++row) {
        PressKey(Key::PadDown);
        ASSERT_EQ(FocusedName(), "Row " + std::to_string(row)) << "a row scrolled out of sight is still next";
        const engine::Rect at = navigator->Focused()->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        EXPECT_GE(at.y, shown.y - 0.5f);
        EXPECT_LE(at.y + at.height, shown.y + shown.height + 0.5f) << "row " << row << " is in view";
    }
    EXPECT_LT(view->VerticalNormalizedPosition(), 0.02f) << "the last row shows at the bottom";
    for (int row = 8; row >= 0; --row) PressKey(Key::PadUp);
    EXPECT_EQ(FocusedName(), "Row 0");
    EXPECT_GT(view->VerticalNormalizedPosition(), 0.98f);
}

}  // namespace
