/*
 * Checks the notification switch on the options screen: it takes its state from the stored
 * permission when the screen opens, and a tap flips the permission and saves it. The tests drive
 * it by activating the screen's object and invoking the button, then read the permission, the
 * number of saves and the values the switch reported.
 */
#include "game/app/NPNController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/app/GameNotifications.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::GameNotifications;
using game::NPNController;

class NPNControllerTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::GameObject* screen = world->CreateObject("Options");
        // The screen starts closed, so a test can set the permission before the switch first reads
        // it.
        screen->SetActive(false);
        button = world->CreateObject("Notifications", &screen->transform())->AddComponent<engine::Button>();
        controller = screen->AddComponent<NPNController>();
        controller->NAllowNP = button;
        // The listener is added while the screen is closed, so the value reported on opening is
        // recorded too.
        controller->onValueChanged.Add([this](bool _on) { shown.push_back(_on); });
        options = screen;
    }

    testing_support::SaveCountingStore store;
    engine::GameObject* options = nullptr;
    engine::Button* button = nullptr;
    NPNController* controller = nullptr;
    std::vector<bool> shown;
};

TEST_F(NPNControllerTest, TheSwitchShowsThePermissionAndEveryTapStoresAndSavesIt) {
    GameNotifications::AllowNotifications = false;
    options->SetActive(true);
    EXPECT_FALSE(controller->IsOn());

    button->onClick.Invoke();
    EXPECT_TRUE(GameNotifications::AllowNotifications);
    EXPECT_EQ(store.saves, 1);
    button->onClick.Invoke();
    EXPECT_FALSE(GameNotifications::AllowNotifications);
    EXPECT_EQ(store.saves, 2);

    // Closed, changed elsewhere, opened again: the switch takes the permission up afresh, and a
    // closed screen's button changes nothing.
    options->SetActive(false);
    GameNotifications::AllowNotifications = true;
    // The button is invoked directly although its screen is closed, so the unchanged save count
    // shows that the controller no longer listens.
    button->onClick.Invoke();
    EXPECT_EQ(store.saves, 2);
    options->SetActive(true);
    EXPECT_TRUE(controller->IsOn());
    // False on opening, true and false for the two taps, true on reopening; the tap on the closed
    // screen added nothing.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
