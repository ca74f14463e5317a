#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/core/ComfortSettings.h"
#include "game/core/ControlBindings.h"
#include "game/ui/BControlsPanel.h"
#include "game/ui/BOptionsAndSettingsOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/content/MenuScene.h"

namespace {

using engine::Key;
using game::ControlBindings;
using game::GameAction;

class ControlsPanelTest : public testing_support::MenuScene {
protected:
    // Opens the settings from the title and scrolls their list so the named row is in view.
    void OpenSettingsAt(const std::string& _row) {
        OpenTitle();
        Tap("Options Button");
        Step(1.0);
        Tap("Settings Button");
        Step(1.0);
        engine::GameObject* row = Object(_row);
        ASSERT_NE(row, nullptr);
        // As a drag of the list would: the rows move up until this one sits at the view's top.
        auto* rows = Object("Rows")->GetComponent<engine::RectTransform>();
        rows->anchoredPosition.y = -row->GetComponent<engine::RectTransform>()->anchoredPosition.y;
        Step(0.2);
    }
    void Press(Key _key) {
        engine::Input::PushKey(_key, true);
        StepFrame();
        engine::Input::PushKey(_key, false);
        StepFrame();
    }
    std::string Message() const {
        const game::BControlsPanel* panel = world->FindObjectOfType<game::BControlsPanel>();
        return panel && panel->message ? panel->message->Term() : std::string();
    }
    std::string KeyLabel(const std::string& _button) const {
        return Object(_button)->GetComponentInChildren<engine::UIText>(true)->text;
    }
};

TEST_F(ControlsPanelTest, ChoosingAnActionAndPressingAKeyRebindsItRefusesATakenKeyAndResets) {
    OpenSettingsAt("Controls Button Row");
    Tap("Controls Button");
    Step(1.0);
    game::BOptionsAndSettingsOverlay* options = game::BOptionsAndSettingsOverlay::Instance();
    ASSERT_TRUE(options && options->inControls);
    EXPECT_EQ(KeyLabel("attack Key Button"), "J");
    EXPECT_EQ(KeyLabel("move_on Key Button"), "Right arrow");

    Tap("attack Key Button");
    EXPECT_EQ(Message(), game::BControlsPanel::PressKeyTerm);
    // K is block's: refused, and the panel still waits.
    Press(Key::K);
    EXPECT_EQ(Message(), game::BControlsPanel::TakenTerm);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::J);
    // F11 is the window's full-screen switch: refused the same way.
    Press(Key::F11);
    EXPECT_EQ(Message(), game::BControlsPanel::FullScreenKeyTerm);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::J);
    Press(Key::L);
    EXPECT_EQ(Message(), game::BControlsPanel::BoundTerm);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::L);
    EXPECT_EQ(KeyLabel("attack Key Button"), "L");
    EXPECT_EQ(store.GetString(ControlBindings::StoreKey), "attack=L;block=K;move_on=Right;back=Escape");

    // Escape gives up a wait without closing the panel; the next Escape goes back to the settings.
    Tap("block Key Button");
    PressBack();
    EXPECT_TRUE(options->inControls);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Block), Key::K);
    Tap("Reset Controls Button");
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::J);
    EXPECT_EQ(Message(), game::BControlsPanel::ResetTerm);
    PressBack();
    Step(1.0);
    EXPECT_FALSE(options->inControls);
    EXPECT_TRUE(options->inSettings);
}

TEST_F(ControlsPanelTest, WithTheKeysAloneTheArrowsAndEnterPickAnActionAndTheNextKeyIsOnlyItsBinding) {
    OpenSettingsAt("Controls Button Row");
    Tap("Controls Button");
    Step(1.0);
    const auto focused = [this] {
        const engine::Button* button = world->System<engine::FocusNavigator>().Focused();
        return button ? button->gameObject().name : std::string("none");
    };
    // Down to the bottom of the panel, then up its column of keys to the first.
    for (int press = 0; press < 8; ++press) Press(Key::Down);
    for (int press = 0; press < 8 && focused() != "attack Key Button"; ++press) Press(Key::Up);
    ASSERT_EQ(focused(), "attack Key Button");
    Press(Key::Enter);
    EXPECT_EQ(Message(), game::BControlsPanel::PressKeyTerm);
    // The arrow is the new key, not a step in the menu.
    Press(Key::Down);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::Down);
    EXPECT_EQ(focused(), "attack Key Button");
    // Nor is Enter a press of the focused button while a key is awaited.
    Press(Key::Enter);
    Press(Key::Enter);
    EXPECT_EQ(ControlBindings::KeyFor(GameAction::Attack), Key::Enter);
    EXPECT_EQ(Message(), game::BControlsPanel::BoundTerm);
}

TEST_F(ControlsPanelTest, TheComfortRowsSwitchAndKeepTheirValues) {
    OpenSettingsAt("Flashing Row");
    Tap("Flashing Button");
    EXPECT_TRUE(game::ComfortSettings::ReducedFlashing());
    EXPECT_EQ(store.GetInt(game::ComfortSettings::FlashingKey), 1);
    EXPECT_EQ(KeyLabel("Flashing Button"), "Reduced");
    Tap("Shake Button");
    EXPECT_EQ(game::ComfortSettings::Shake(), game::ShakeStrength::Off);
    Tap("Shake Button");
    EXPECT_EQ(game::ComfortSettings::Shake(), game::ShakeStrength::Half);
    EXPECT_EQ(KeyLabel("Shake Button"), "Half");
    EXPECT_EQ(store.GetInt(game::ComfortSettings::ShakeKey), static_cast<int>(game::ShakeStrength::Half));
}

}  // namespace
