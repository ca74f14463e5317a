/*
 * Drives the title screen's menus as a player would, tapping objects by name, pressing back and
 * answering dialogs, then checks game state, the active scene or the stored choice. Each test
 * opens the title through the shared fixture and steps simulated time between taps, so that a
 * panel is in place before the next tap. Dialogs are recognised by the translation key of their
 * header, not by their shown text. Game settings live in statics, so several tests set or reset
 * them before they act.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/l10n/Localization.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/WebBrowser.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/app/GameNotifications.h"
#include "game/app/GameStatics.h"
#include "game/app/WebAddresses.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/AutoPlayer.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/AlignText.h"
#include "game/ui/BCreditTextScroll.h"
#include "game/ui/BLanguageOverlay.h"
#include "game/ui/BOptionsAndSettingsOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/BTitleOverlay.h"
#include "game/util/BAudioManager.h"
#include "tests/content/MenuScene.h"

namespace {

using TitleMenus = testing_support::MenuScene;

// False both when no options overlay exists yet and when its object is switched off, so a test can
// ask at any point.
bool OptionsOpen() {
    const game::BOptionsAndSettingsOverlay* options = game::BOptionsAndSettingsOverlay::Instance();
    return options && options->gameObject().ActiveSelf();
}

TEST_F(TitleMenus, BackAsksToQuitOnlyWhenNothingIsOpenAndYesQuits) {
    OpenTitle();
    PressBack();
    EXPECT_EQ(AwaitDialog(), "Title/QuitHeader");
    // No: the dialog goes and the next press asks again.
    Answer(false);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(engine::Application::QuitRequested());

    // With the options open, back closes the options only.
    Tap("Options Button");
    Step(1.0);
    // Has to hold before the next press: with the options closed, back would raise the quit dialog
    // and the checks below would prove nothing.
    ASSERT_TRUE(OptionsOpen());
    PressBack();
    Step(1.0);
    EXPECT_FALSE(OptionsOpen());
    // One press does one thing: the back that closed the options did not also reach the title and
    // ask to quit.
    EXPECT_EQ(Dialog(), nullptr);

    PressBack();
    EXPECT_EQ(AwaitDialog(), "Title/QuitHeader");
    Answer(true);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(TitleMenus, BackInTheSettingsGoesBackToTheOptionsThenCloses) {
    OpenTitle();
    Tap("Options Button");
    Step(1.0);
    Tap("Settings Button");
    Step(1.0);
    // The settings are a state of the options overlay, not an overlay of their own. The first back
    // clears inSettings and leaves the overlay active, and the second one closes it.
    game::BOptionsAndSettingsOverlay* options = game::BOptionsAndSettingsOverlay::Instance();
    ASSERT_TRUE(options && options->inSettings);
    PressBack();
    Step(1.0);
    EXPECT_FALSE(options->inSettings);
    EXPECT_TRUE(OptionsOpen());
    PressBack();
    Step(1.0);
    EXPECT_FALSE(OptionsOpen());
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(TitleMenus, PlayStartsTheTutorialRunOrOpensTheWorkbenchAfterIt) {
    for (const bool inTutorial : {true, false}) {
        SCOPED_TRACE(inTutorial ? "tutorial on" : "tutorial over");
        // Set before the title opens and Play is tapped, since the flag decides the destination:
        // true leads to Gameplay, false to Upgrade.
        game::BTutorialManager::InTutorial = inTutorial;
        OpenTitle();
        Tap("Play Button");
        EXPECT_TRUE(ReachScene(inTutorial ? "Gameplay" : "Upgrade"));
    }
}

TEST_F(TitleMenus, MuteSwitchesInTheSettingsSurviveARestart) {
    OpenTitle();
    Tap("Options Button");
    Step(1.0);
    Tap("Settings Button");
    Step(1.0);
    Tap("Music Button");
    Tap("Sound Button");
    EXPECT_TRUE(game::BAudioManager::MusicMuted);
    EXPECT_TRUE(game::BAudioManager::SfxMuted);
    // A new start: every static back to its default, then the save is read.
    game::GameStatics::ResetAll();
    // Shows that the reset really cleared the flag; otherwise the checks after Load could pass on
    // a value left in memory. The test never saves by itself, so the taps must have stored the
    // switches.
    ASSERT_FALSE(game::BAudioManager::MusicMuted);
    game::SaveLoadManager::Load();
    EXPECT_TRUE(game::BAudioManager::MusicMuted);
    EXPECT_TRUE(game::BAudioManager::SfxMuted);
}

TEST_F(TitleMenus, SwitchingToArabicReAlignsEveryLabelAtOnceAndTheCurrentLanguageClosesWithoutAsking) {
    OpenTitle();
    Tap("Options Button");
    Step(1.0);
    Tap("Settings Button");
    Step(1.0);
    Tap("Language Button");
    Step(1.0);
    ASSERT_TRUE(game::BLanguageOverlay::Instance());
    // Installed only after the menus are open, because the recorded calls are compared as a whole
    // list further down. The test keeps its own share of the fake to read them.
    const auto analytics = std::make_shared<engine::FakeAnalyticsService>();
    engine::Analytics::Install(analytics);

    // The language already in use: the chooser closes, nothing is asked.
    Tap("en Button");
    Step(1.0);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(game::BLanguageOverlay::Instance()->gameObject().ActiveSelf());

    Tap("Language Button");
    Step(1.0);
    Tap("ar Button");
    EXPECT_EQ(AwaitDialog(), "Language/ConfirmHeader");
    Answer(true);
    EXPECT_EQ(texts.texts.CurrentLanguage(), "ar");
    // The change, and only the change, is told to the analytics service.
    EXPECT_EQ(analytics->calls, std::vector<std::string>{"state default"});
    // Takes the fake out again so that it does not stay installed for the tests that follow.
    engine::Analytics::Install(nullptr);
    // Every label that keeps to the reading side is right-aligned now, on the settings panel
    // still open, and each shows its Arabic text.
    int aligned = 0;
    for (const game::AlignText* align : world->FindObjectsOfType<game::AlignText>(true)) {
        const auto* label = align->gameObject().GetComponent<engine::UIText>();
        EXPECT_EQ(label->horizontalAlign, engine::HorizontalAlign::Right) << label->text;
        ++aligned;
    }
    // Guards the loop above, which would pass without checking anything if it found no labels.
    EXPECT_GE(aligned, 4);
    const auto* music = Object("Music Row")->GetComponentInChildren<game::LocalizedText>();
    EXPECT_EQ(music->gameObject().GetComponent<engine::UIText>()->text, texts.texts.Translate("Settings/Music"));
    // Rules out a missing translation: if the lookup gave the English word, the comparison above
    // could hold without any Arabic on screen.
    EXPECT_NE(texts.texts.Translate("Settings/Music"), "Music");
    // The choice is kept for the next start.
    EXPECT_EQ(store.GetString("language"), "ar");
}

TEST_F(TitleMenus, NotificationsToggleFlipsThePermissionAndItsLabel) {
    OpenTitle();
    Tap("Options Button");
    Step(1.0);
    Tap("Settings Button");
    Step(1.0);
    // The same label is read before and after the tap, so the new text shows that the toggle
    // updates it in place, without reopening the panel.
    const auto* label = Object("Notifications Button")->GetComponentInChildren<engine::UIText>();
    EXPECT_EQ(label->text, "On");
    Tap("Notifications Button");
    EXPECT_FALSE(game::GameNotifications::AllowNotifications);
    EXPECT_EQ(label->text, "Off");
}

TEST_F(TitleMenus, DataResetAsksFirstThenErasesProgressAndReturnsToTheTitle) {
    // Saves a finished tutorial first, so that InTutorial being true after the reset can only come
    // from the erased progress.
    game::BTutorialManager::InTutorial = false;
    game::SaveLoadManager::Save();
    OpenTitle();
    Tap("Options Button");
    Step(1.0);
    Tap("Settings Button");
    Step(1.0);
    std::vector<std::string> loaded;
    // Connected after the title has opened, so the list holds only the loads that the reset
    // causes. It is declared after the vector it writes to and is therefore destroyed before it.
    const engine::ScopedConnection watch(engine::SceneManager::SceneLoaded(),
                                         [&loaded](const std::string& _scene) { loaded.push_back(_scene); });
    // The reset is the list's last row: scrolled into view as a drag would.
    auto* rows = Object("Rows")->GetComponent<engine::RectTransform>();
    // Moves the list by the opposite of the row's own offset: a row at y = -600 puts the list at
    // 600, which brings that row to where offset 0 was.
    rows->anchoredPosition.y = -Object("Reset Button Row")->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    Step(0.2);
    Tap("Reset Button");
    EXPECT_EQ(AwaitDialog(), "Options/ResetHeader");
    Answer(true);
    EXPECT_TRUE(game::BTutorialManager::InTutorial) << "a new game's record";
    // Two loads are expected because the return to the title passes through the empty-debug scene
    // first.
    EXPECT_TRUE(StepUntil([&] { return loaded.size() == 2; }, 5.0));
    EXPECT_EQ(loaded, (std::vector<std::string>{"empty-debug", "Title"}));
}

}  // namespace

namespace {

TEST_F(TitleMenus, MoreGamesAsksFirstAndRateUsOpensTheInstallersStorePage) {
    auto owned = std::make_unique<engine::RecordingWebBrowser>();
    // The reference stays valid after the move below, since only the ownership changes hands and
    // the browser object stays where it is. It is last read before Install(nullptr) at the end.
    const engine::RecordingWebBrowser& browser = *owned;
    engine::WebBrowser::Install(std::move(owned));
    OpenTitle();
    Tap("More Games Button");
    EXPECT_EQ(AwaitDialog(), "Title/MoreGamesHeader");
    EXPECT_TRUE(browser.Opened().empty()) << "nothing opens before the player says yes";
    Answer(true);
    Tap("Options Button");
    Step(1.0);
    Tap("Rate Us Button");
    // The whole list is compared, so the order counts and each page opened exactly once. Rate Us
    // opens its page with no question in between.
    EXPECT_EQ(browser.Opened(), (std::vector<std::string>{game::WebAddresses::moreGames, game::WebAddresses::rateUsStore}));
    // Either of these installer names selects the Amazon page, while the Play Store's package name
    // below gives the ordinary store page.
    for (const char* installer : {"com.amazon.venezia", "Amazon AppStore"})
        EXPECT_EQ(game::BOptionsAndSettingsOverlay::RateUsAddress(installer), game::WebAddresses::rateUsAmazon) << installer;
    EXPECT_EQ(game::BOptionsAndSettingsOverlay::RateUsAddress("com.android.vending"), game::WebAddresses::rateUsStore);
    engine::WebBrowser::Install(nullptr);
}

}  // namespace

namespace {

TEST_F(TitleMenus, CreditsFromTheOptionsScrollInAfterTheFadeAndBackReturnsToTheTitle) {
    OpenTitle();
    Tap("Options Button");
    Step(1.0);
    Tap("Credits Button");
    ASSERT_TRUE(ReachScene("Credits"));
    const auto* scroll = world->FindObjectOfType<game::BCreditTextScroll>();
    ASSERT_NE(scroll, nullptr);
    // The steps add up from the arrival in the scene: no items after 1 s, at least one after 3 s
    // and at least two after 7 s.
    Step(1.0);
    EXPECT_TRUE(scroll->Items().empty()) << "still fading in";
    Step(2.0);
    ASSERT_FALSE(scroll->Items().empty());
    // The shipped credits open with the game's logo, then the translated heading.
    EXPECT_EQ(scroll->Items()[0]->gameObject().name, "GameLogo");
    Step(4.0);
    ASSERT_GE(scroll->Items().size(), 2u);
    EXPECT_EQ(scroll->Items()[1]->gameObject().GetComponent<engine::UIText>()->text, "Credits");
    PressBack();
    EXPECT_TRUE(ReachScene("Title"));
}

TEST_F(TitleMenus, TheBotPressesPlayOnceTheIntroIsOverAndPausesOnlyWhenAsked) {
    OpenTitle();
    // Launched on the title but still used after Gameplay has loaded, so the bot has to outlive
    // the change of scene.
    game::AutoPlayer& player = game::AutoPlayer::Launch();
    ASSERT_TRUE(ReachScene("Gameplay", 10.0)) << "a new game's Play starts the tutorial run";
    ASSERT_TRUE(StepUntil([] { return game::BPauseOverlay::Instance() != nullptr; }));
    // A long stretch of play without a request, to show that the bot does not pause by itself.
    Step(20.0);
    EXPECT_FALSE(game::BPauseOverlay::IsPaused);
    player.RequestPause();
    EXPECT_TRUE(StepUntil([] { return game::BPauseOverlay::IsPaused; }, 10.0));
    // The test sends no input here, so it is the bot that has to leave the pause within 5 s.
    EXPECT_TRUE(StepUntil([] { return !game::BPauseOverlay::IsPaused; }, 5.0)) << "and goes on playing";
}

}  // namespace
