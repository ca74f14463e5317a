/*
 * Taps heal and earn stations and follows each tap through the held game state, the delayed
 * confirm dialog and the answer to the reward. Cancelling makes the station usable again, while
 * confirming spends it whether or not the advert pays out. Health and the advert switch are
 * static, so tests set them before they rely on them.
 */
#include <functional>
#include <optional>

#include "content/characters/CharacterContent.h"
#include "content/ui/UiContent.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/battle/BPlayerAgent.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/LocalizedText.h"
#include "game/world/BEarnStation.h"
#include "game/world/BHealStation.h"
#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BStationTest : public pickup_testing::PickupScene {
protected:
    // The real confirm dialog, and Corabel standing in the room, hurt.
    BStationTest() {
        content::RegisterUiContent();
        content::RegisterCharacters();
        PlayerManager::UnlockGirl(Alien::Cinderjack);
        PlayerManager::SetActiveGirl(Alien::Cinderjack);
        engine::Templates::Instantiate("Prefabs/Characters/Players/Cinderjack");
        StepFrames(1);
        Hurt();
    }

    // Lowers health to 1, which is the mark Healed compares against. Healed therefore means
    // something only after this has run.
    static void Hurt() { PlayerManager::CinderjackHealth = 1.0f; }
    static bool Healed() { return PlayerManager::CinderjackHealth > 1.0f; }
    // The gift overlays the stations opened, taken away so the room takes taps again.
    int TakeGifts() {
        // The list is taken before anything is destroyed, so the count returned is the number of
        // gifts that were open.
        const std::vector<game::BGiftOverlay*> gifts = world->FindObjectsOfType<game::BGiftOverlay>();
        for (game::BGiftOverlay* gift : gifts) world->Destroy(&gift->gameObject());
        StepFrames(1);
        return static_cast<int>(gifts.size());
    }

    game::BGenericConfirmOverlay* Dialog() const { return world->FindObjectOfType<game::BGenericConfirmOverlay>(); }
    // Gives an empty string when no dialog is open.
    std::string DialogHeader() const { return Dialog() ? Dialog()->header->Term() : ""; }
    // Answers the dialog on screen once its buttons take taps.
    void Answer(bool _yes) {
        // Without a dialog the ASSERT leaves this helper only, and the test goes on to its own
        // checks.
        game::BGenericConfirmOverlay* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        StepSeconds(0.5);
        (_yes ? dialog->confirm : dialog->cancel)->onClick.Invoke();
        // Gives the dialog time to close, so the next tap in the room is not refused.
        StepSeconds(0.6);
    }

    template <class T>
    T* MakeStation(engine::Vec2 _at, const char* _header) {
        engine::GameObject* root = world->CreateObject("Station");
        root->transform().localPosition = _at;
        // Kept inactive while it is assembled, so it goes live with its collider, lit sprite and
        // header already in place.
        root->SetActive(false);
        root->AddComponent<engine::CircleCollider2D>()->radius = 80;
        T* station = root->AddComponent<T>();
        station->onSprite = world->CreateObject("Lit", &root->transform());
        station->popupHeaderText = _header;
        root->SetActive(true);
        StepFrames(1);
        return station;
    }

    // Taps the station and waits for its dialog.
    void Ask(BStation& _station) {
        Tap(_station.gameObject());
        // Waits a little longer than the station's own delay, so the dialog is open when this
        // returns.
        StepSeconds(BStation::PopupDelay + 0.1);
    }
    // Lit and Tappable are checked apart: a station waiting for its answer is dark, and a spent
    // one is dark and also has its collider off.
    static bool Lit(const BStation& _station) { return _station.onSprite->ActiveSelf(); }
    static bool Tappable(const BStation& _station) { return _station.Collider()->IsEnabled(); }

    engine::LogCapture log;
};

TEST_F(BStationTest, TapHoldsTheGameAndAsksThenCancelLightsItAgain) {
    auto* station = MakeStation<BHealStation>({0, 0}, "HealStation/Header");
    Tap(station->gameObject());
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::ObjectiveEvent);
    // The light goes out on the tap itself, before the dialog is there.
    EXPECT_FALSE(Lit(*station));
    EXPECT_EQ(Dialog(), nullptr) << "the dialog waits a quarter second";
    StepSeconds(BStation::PopupDelay + 0.1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(DialogHeader(), "HealStation/Header");

    Answer(false);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
    EXPECT_TRUE(Lit(*station));
    EXPECT_TRUE(Tappable(*station));
    EXPECT_FALSE(Healed());
}

TEST_F(BStationTest, ConfirmSpendsTheStationAndTheAdvertDecidesTheReward) {
    struct Case {
        const char* name;
        bool heal;
        bool watched;
    };
    const Case cases[] = {{"heal watched", true, true}, {"heal skipped", true, false},
                          {"earn watched", false, true}, {"earn skipped", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Health carries over from one case to the next, so a heal in the first would otherwise
        // make the second look healed.
        Hurt();
        // No advert service is loaded in tests, so a shown advert ends at once as skipped.
        BDebugOverlay::SkipAds = c.watched;
        // The two branches are pointers to different station types, so one is cast to the base to
        // give the expression a common type.
        BStation* station = c.heal ? static_cast<BStation*>(MakeStation<BHealStation>({0, 0}, "h"))
                                   : MakeStation<BEarnStation>({0, 0}, "e");
        Ask(*station);
        Answer(true);
        EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
        EXPECT_FALSE(Lit(*station));
        EXPECT_FALSE(Tappable(*station)) << "a confirmed station is spent";
        EXPECT_FALSE(Utilities::WatchingAd) << "rendering is back whichever way the advert ended";
        // Each reward is checked in all four cases, so a heal station that hands out a gift, or an
        // earn station that heals, fails as well.
        EXPECT_EQ(Healed(), c.heal && c.watched);
        EXPECT_EQ(TakeGifts(), !c.heal && c.watched ? 1 : 0);
        // The next station is built on the same spot, so this one has to be gone before the next
        // tap.
        world->Destroy(&station->gameObject());
        StepFrames(1);
    }
}

TEST_F(BStationTest, TwoStationsInOneRoomAreIndependent) {
    // Stands for a watched advert, so a confirmed station pays out.
    BDebugOverlay::SkipAds = true;
    auto* earn = MakeStation<BEarnStation>({500, -300}, "earn");
    auto* heal = MakeStation<BHealStation>({-500, -300}, "heal");

    Ask(*earn);
    // While the first dialog is open the other station refuses taps but stays usable.
    Tap(heal->gameObject());
    EXPECT_TRUE(Lit(*heal));
    EXPECT_TRUE(Tappable(*heal));
    Answer(true);
    // Also clears the gift overlay away, without which the room would not take the tap on the
    // second station.
    EXPECT_EQ(TakeGifts(), 1);

    Ask(*heal);
    EXPECT_EQ(DialogHeader(), "heal");
    Answer(true);
    EXPECT_TRUE(Healed());
    EXPECT_FALSE(Tappable(*earn));
    EXPECT_FALSE(Tappable(*heal));
}

TEST_F(BStationTest, AStationDestroyedBeforeTheAnswerIsLeftAlone) {
    BDebugOverlay::SkipAds = true;
    auto* station = MakeStation<BHealStation>({0, 0}, "h");
    Ask(*station);
    // The dialog stays open after its station is gone, so confirming it must neither heal nor
    // reach for the destroyed station.
    world->Destroy(&station->gameObject());
    StepFrames(1);
    Answer(true);
    EXPECT_FALSE(Healed());
}

}  // namespace
