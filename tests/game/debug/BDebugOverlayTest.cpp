/*
 * Opens the debug panel in a running game, works its controls and checks what changes in the game,
 * the saved progress and the panel's own texts and locks. The fixture sets up a run past the
 * tutorial, opens the panel and steps frames until a condition holds. Forced enemies, forced
 * stations and the forced revive are static values on the panel class, so they can be read after
 * the panel has closed. The tests therefore mostly go one way: open, press, close, then watch the
 * game.
 */
#include "game/debug/BDebugOverlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Network.h"
#include "engine/ui/Button.h"
#include "game/app/RewardedAdvert.h"
#include "game/battle/BPlayerAgent.h"
#include "game/core/AttackPacket.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/GiftSpawner.h"
#include "game/core/SceneNames.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/LocalizedText.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

using game::BDebugOverlay;
using game::PlayerManager;

// The helpers are public because the check lambdas in the switch table reach them through a plain
// reference to this fixture, which protected members would not allow.
class BDebugOverlayTest : public testing_support::GameplaySession {
public:
    // A run on the island with the tutorial behind, and the in-game panel opened on it.
    BDebugOverlay& OpenInGame() {
        // The order matters: the store is emptied and the tutorial flag set first, and the skip
        // comes after both so that neither undoes it. The run starts last, on the state this
        // leaves.
        store.DeleteAll();
        game::BTutorialManager::InTutorial = true;
        app::SkipTutorialInSave();
        Play(1.0);
        return Open(true);
    }

    // One frame passes before the launched overlay is compared with the current one. The result is
    // returned as a reference, so a panel that failed to open must not be used after the failed
    // expectation.
    BDebugOverlay& Open(bool _inGame) {
        game::BBaseOverlay* opened = BDebugOverlay::LaunchDebug(_inGame);
        EXPECT_TRUE(opened);
        StepFrame();
        EXPECT_EQ(opened, BDebugOverlay::Current());
        return *BDebugOverlay::Current();
    }

    // Taps the panel's control whose object is called _name.
    void Press(const BDebugOverlay& _panel, const std::string& _name) {
        // The search stays below the panel, so an object of the same name elsewhere in the scene
        // is not picked up.
        engine::Transform* control = _panel.transform().FindInDescendants(_name);
        ASSERT_TRUE(control) << _name;
        auto* button = control->gameObject().GetComponent<engine::Button>();
        // The click event is invoked directly instead of through a pointer, so the lock is checked
        // here. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(button && button->interactable) << _name;
        button->onClick.Invoke();
    }

    // Looked up on every call, so it follows whichever girl is current. The result is null when
    // there is no party, no current girl or no agent beneath her.
    game::BPlayerAgent* Heroine() const {
        const game::BPlayerNavParty* party = game::BPlayerNavParty::Instance();
        engine::GameObject* girl = party ? party->currentGirl.Get() : nullptr;
        return girl ? girl->GetComponentInChildren<game::BPlayerAgent>() : nullptr;
    }

    // Steps until _done, for at most _seconds; false when it never came.
    bool StepUntil(const std::function<bool()>& _done, double _seconds) {
        // Seconds are turned into frames at 60 a second, so 0.5 allows 30 steps. The condition is
        // tested before each step, so one that already holds costs no frame.
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
        }
        // The last step may have brought the condition about, so it is tested once more.
        return _done();
    }

    // Deals 100000 damage in the name of the enemy lead and gives the hit three frames to take
    // effect. Call it only once a battle is on, as both callers do, so that there is an enemy to
    // name as the attacker.
    void HitHeroineHard() {
        game::BPlayerAgent* heroine = Heroine();
        ASSERT_TRUE(heroine);
        heroine->SetTakeDamagePacket(std::make_shared<game::AttackPacket>(game::BattleManager::EnemyPartyLead(), -1.0f, 100000.0f, false));
        StepFrames(3);
    }
    void StepFrames(int _count) {
        for (int i = 0; i < _count; ++i) StepFrame();
    }
};

// Each variant is opened in the scene it belongs to and must show its own title and object name.
// After the close button there are sixty frames for the panel to go, and then both the
// current-panel pointer and the object in the world must be gone.
TEST_F(BDebugOverlayTest, BothVariantsOpenFromTheirTemplatesAndCloseAway) {
    struct Case {
        bool inGame;
        const char* scene;
        const char* title;
    };
    for (const Case c : {Case{true, "Gameplay", "Debug/TitleInGame"}, Case{false, "Title", "Debug/TitleSettings"}}) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(c.scene));
        BDebugOverlay& panel = Open(c.inGame);
        EXPECT_EQ(panel.inGame, c.inGame);
        EXPECT_EQ(panel.gameObject().name, c.inGame ? "InGameDebugOverlay" : "SettingsDebugOverlay");
        bool titled = false;
        for (const game::LocalizedText* text : panel.gameObject().GetComponentsInChildren<game::LocalizedText>())
            titled = titled || text->Term() == c.title;
        EXPECT_TRUE(titled);
        Press(panel, "Close Button");
        for (int frame = 0; frame < 60; ++frame) StepFrame();
        EXPECT_EQ(BDebugOverlay::Current(), nullptr);
        EXPECT_EQ(world->Find(c.inGame ? "InGameDebugOverlay" : "SettingsDebugOverlay"), nullptr);
    }
}

// Each switch set from its control changes what the game does where it is consulted.
TEST_F(BDebugOverlayTest, EverySwitchChangesTheGameWhereItIsConsulted) {
    // The presses are control names, with two exceptions: an empty string steps the enemy list and
    // "station" steps the station list. The check runs after the panel has been closed.
    struct Case {
        const char* name;
        std::vector<std::string> presses;
        std::function<void(BDebugOverlayTest&)> check;
    };
    const Case cases[] = {
        {"score x100: a room adds 100 to score and progress", {"Debug/ScoreBoost"},
         [](BDebugOverlayTest& _t) {
             // Both values are noted before any room is entered. Progress must then rise by
             // exactly 100, while the score may rise further from other points.
             const std::uint32_t progress = PlayerManager::GlobalProgress();
             const std::uint32_t score = PlayerManager::CurrentScore();
             ASSERT_TRUE(_t.StepUntil([&] { return PlayerManager::GlobalProgress() != progress; }, 30.0));
             EXPECT_EQ(PlayerManager::GlobalProgress() - progress, 100u);
             EXPECT_GE(PlayerManager::CurrentScore() - score, 100u);
         }},
        {"skip adverts: a rewarded advert counts as watched at once", {"Debug/SkipAds"},
         [](BDebugOverlayTest&) {
             // No frame is stepped between the call and the checks, so the watched callback has to
             // run inside Show itself.
             int watched = 0, skipped = 0;
             game::RewardedAdvert::Show([&] { ++skipped; }, [&] { ++watched; });
             EXPECT_EQ(watched, 1);
             EXPECT_EQ(skipped, 0);
         }},
        {"invincible: a lethal hit takes nothing", {"Debug/Invincible"},
         [](BDebugOverlayTest& _t) {
             ASSERT_TRUE(_t.StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
             const float health = _t.Heroine()->Health();
             _t.HitHeroineHard();
             EXPECT_FLOAT_EQ(_t.Heroine()->Health(), health);
             EXPECT_FALSE(_t.Heroine()->IsDead());
         }},
        {"free gift: the results offer the free gift whatever its timer says", {"Debug/ForceFreeGift"},
         [](BDebugOverlayTest& _t) {
             ASSERT_TRUE(_t.StepUntil([] { return PlayerManager::GlobalProgress() > 0; }, 30.0));
             // A free gift was just taken: the next one is hours away.
             game::GiftSpawner::ResetTimeSinceLastFreeGift();
             // Shows that the timer alone would not offer the gift, so the text checked below has
             // to come from the switch.
             ASSERT_FALSE(game::GiftSpawner::IsFreeGiftAvailable());
             // Leaves 50 milliseconds on the clock, about three frames, so that the run ends and
             // the results open without waiting out the full time.
             game::BTimerHUD::timer = std::chrono::milliseconds(50);
             ASSERT_TRUE(_t.StepUntil([] { return game::BResultsOverlay::Instance() && game::BResultsOverlay::Instance()->gameObject().ActiveInHierarchy(); }, 20.0));
             _t.StepFrames(30);
             EXPECT_EQ(game::BResultsOverlay::Instance()->freeGiftText->Term(), "Results/FreeGiftNow");
         }},
        {"timer pause: the run timer stands still", {"Debug/Pause"},
         [](BDebugOverlayTest& _t) {
             // The timer runs from the first room on.
             ASSERT_TRUE(_t.StepUntil([] { return PlayerManager::GlobalProgress() > 0; }, 30.0));
             const auto timer = game::BTimerHUD::timer;
             // The condition is never true, so this simply plays on for 300 frames. Its false
             // result is expected and not checked.
             _t.StepUntil([] { return false; }, 5.0);
             EXPECT_EQ(game::BTimerHUD::timer, timer);
         }},
        {"next enemy: the next enemy room gets a Tank, and only that one", {"", "", "", ""},
         [](BDebugOverlayTest& _t) {
             // Four empty presses move the list from none to its fourth kind, the Tank.
             EXPECT_EQ(BDebugOverlay::debugForceEnemy, game::EnemyType::Tank);
             ASSERT_TRUE(_t.StepUntil([] { return game::BattleManager::EnemyPartyLead() != nullptr; }, 40.0));
             EXPECT_NE(game::BattleManager::EnemyPartyLead()->gameObject().name.find("Tank"), std::string::npos)
                 << game::BattleManager::EnemyPartyLead()->gameObject().name;
             // The forced kind is used up by the first enemy made from it, so later rooms go back
             // to their normal choice.
             EXPECT_FALSE(BDebugOverlay::debugForceEnemy.has_value());
         }},
        {"next station: the next room holds a gear station", {"station"},
         [](BDebugOverlayTest& _t) {
             EXPECT_EQ(BDebugOverlay::debugForceStation, game::StationType::Earn);
             ASSERT_TRUE(_t.StepUntil([&] { return _t.world->Find("EarnStation") != nullptr; }, 30.0));
             EXPECT_FALSE(BDebugOverlay::debugForceStation.has_value());
         }},
        // Last: the revive leaves the run in Limbo, waiting on its offer.
        {"revive: the next final defeat offers the revive offline and the switch is spent", {"Debug/ForceRevive"},
         [](BDebugOverlayTest& _t) {
             ASSERT_TRUE(_t.StepUntil([] { return game::BattleManager::InBattle(); }, 40.0));
             _t.HitHeroineHard();
             ASSERT_TRUE(_t.StepUntil([] { return game::BattleManager::CurrentGameState() == game::GameState::Limbo; }, 3.0));
             EXPECT_FALSE(BDebugOverlay::ForceReviveOnNextDeath);
         }},
    };
    // Each case starts from cleared statics and a newly installed network, so a switch set by one
    // case does not carry over. An ASSERT that fails inside a check ends only that lambda, and the
    // loop goes on to the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameStatics::ResetAll();
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(true));
        BDebugOverlay& panel = OpenInGame();
        for (const std::string& press : c.presses) {
            if (press.empty()) panel.NextForcedEnemy();
            else if (press == "station") panel.NextForcedStation();
            else Press(panel, press);
        }
        // Closed before the check, so that what is seen comes from the switch and not from a panel
        // still standing open.
        Press(panel, "Close Button");
        c.check(*this);
    }
    // Replaces the network the cases ran with, so that later tests do not inherit it.
    engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
}

// The two choices exclude each other: picking a station empties the enemy choice, and picking an
// enemy empties the station choice.
TEST_F(BDebugOverlayTest, TheListsShowTheirChoiceAndForcingAStationClearsAForcedEnemy) {
    BDebugOverlay& panel = OpenInGame();
    panel.NextForcedEnemy();
    panel.NextForcedEnemy();
    EXPECT_EQ(BDebugOverlay::debugForceEnemy, game::EnemyType::Spinner);
    EXPECT_EQ(panel.enemyText->Term(), "Debug/NextEnemy");
    panel.NextForcedStation();
    EXPECT_FALSE(BDebugOverlay::debugForceEnemy.has_value());
    EXPECT_EQ(BDebugOverlay::debugForceStation, game::StationType::Earn);
    panel.NextForcedEnemy();
    EXPECT_FALSE(BDebugOverlay::debugForceStation.has_value());
    // Past the last kind the list comes back to none.
    for (int i = 0; i < 6; ++i) panel.NextForcedEnemy();
    // One press was made before the loop, so its six make seven in all: six kinds and then back to
    // none.
    EXPECT_FALSE(BDebugOverlay::debugForceEnemy.has_value());
}

// The steps build on one another in a single run: gold, level, experience, the cap, promotion,
// chips and then a mod. Moving one changes the values the next ones start from.
TEST_F(BDebugOverlayTest, ProgressEditorsChangeTheSaveAndTheirTextsAndLocks) {
    BDebugOverlay& panel = OpenInGame();
    // Before the first promotion the purse holds at most 1000.
    Press(panel, "Debug/AddGold");
    EXPECT_EQ(PlayerManager::GoldCount(), 1000u);
    Press(panel, "Debug/TakeGold");
    Press(panel, "Debug/TakeGold");
    // However much each press takes, the unsigned count has to stop at 0 instead of wrapping round
    // to a huge number.
    EXPECT_EQ(PlayerManager::GoldCount(), 0u);

    const int level = PlayerManager::PowerLevel();
    Press(panel, "Debug/LevelUp");
    EXPECT_EQ(PlayerManager::PowerLevel(), level + 1);
    const int xp = PlayerManager::XP();
    Press(panel, "Debug/AddXp");
    // The added experience may complete a level, and then the experience no longer reads as the
    // old value plus the step. A level gained is accepted instead.
    EXPECT_TRUE(PlayerManager::XP() == xp + BDebugOverlay::XpStep || PlayerManager::PowerLevel() == level + 2);

    // Up to the cap the promotion is locked; at the cap levelling is, and promoting opens.
    EXPECT_FALSE(panel.promoteButton->interactable);
    while (PlayerManager::PowerLevel() < PlayerManager::GetLevelCap()) Press(panel, "Debug/LevelUp");
    EXPECT_FALSE(panel.levelUpButton->interactable);
    EXPECT_FALSE(panel.xpButton->interactable);
    EXPECT_EQ(panel.xpText->Term(), "Debug/XpCapped");
    ASSERT_TRUE(panel.promoteButton->interactable);
    Press(panel, "Debug/Promote");
    EXPECT_EQ(PlayerManager::CurrentPromotion(), 1);
    // Promotion lifts the cap that locked levelling, so the button opens again.
    EXPECT_TRUE(panel.levelUpButton->interactable);

    // Copied into a plain integer, so it keeps the old amount when the inventory changes.
    const std::int32_t power = PlayerManager::ChipInventory()[game::ChipType::Power];
    panel.AddChips(game::ChipType::Power);
    EXPECT_EQ(PlayerManager::ChipInventory()[game::ChipType::Power], power + BDebugOverlay::ChipStep);

    // The mod must start locked, or the press below would prove nothing.
    ASSERT_FALSE(PlayerManager::IsModUnlocked(game::ModType::Crit));
    Press(panel, "Debug/Mod/Crit");
    EXPECT_TRUE(PlayerManager::IsModUnlocked(game::ModType::Crit));
    EXPECT_FALSE(panel.modUnlockButtons[static_cast<std::size_t>(game::ModType::Crit)]->interactable);
}

TEST_F(BDebugOverlayTest, ChangingTheFirstSlotReloadsTheIslandWhenThePanelCloses) {
    BDebugOverlay& panel = OpenInGame();
    // Unlocked directly, so that stepping the first slot has a mod to move to.
    PlayerManager::UnlockMod(game::ModType::Heal);
    panel.NextSlotOneMod();
    ASSERT_TRUE(PlayerManager::IsModInSlot1(game::ModType::Heal) || PlayerManager::IsModInSlot1());
    EXPECT_TRUE(panel.SlotOneChanged());
    panel.Close();
    // The reload is not immediate, so forty frames pass before the scene that was asked for is
    // read.
    for (int frame = 0; frame < 40; ++frame) StepFrame();
    EXPECT_EQ(game::BEmptySceneDebug::nextScene, game::SceneNames::Gameplay);
}

// In a running game the unlock takes effect at once, but the island is not reloaded without
// asking: a confirm dialog has to appear on the next frame. The test stops at the dialog and does
// not answer it.
TEST_F(BDebugOverlayTest, UnlockingTheHeroinesInGameAsksToReloadTheIsland) {
    BDebugOverlay& panel = OpenInGame();
    Press(panel, "Debug/UnlockHeroines");
    EXPECT_TRUE(PlayerManager::IsGirlUnlocked(game::Alien::Voltcrag));
    EXPECT_TRUE(PlayerManager::IsGirlUnlocked(game::Alien::Cinderjack));
    StepFrame();
    const game::BGenericConfirmOverlay* dialog = world->FindObjectOfType<game::BGenericConfirmOverlay>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->header->Term(), "Debug/ReloadHeader");
}

}  // namespace

namespace {

TEST_F(BDebugOverlayTest, TheBotClosesAPanelLeftOpenAndPlaysOn) {
    OpenInGame();
    // Noted while the panel is still open, so the later rise shows that play went on afterwards.
    const std::uint32_t progress = PlayerManager::GlobalProgress();
    ASSERT_TRUE(StepUntil([] { return BDebugOverlay::Current() == nullptr; }, 5.0));
    EXPECT_TRUE(StepUntil([&] { return PlayerManager::GlobalProgress() > progress; }, 30.0));
}

}  // namespace
