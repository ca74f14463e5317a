/*
 * Steps the world map through its opening and through moves between rooms, and checks when moves
 * are accepted, when the two room events fire and when motion ends. A move announces a new room at
 * once, changes the current room after the camera pan, and stays in motion until the heroine has
 * arrived. The fixture records both events by room name. Most of what blocks a move is static, so
 * the cases that set it rebuild the world in between.
 */
#include "game/world/BWorldMapDragger.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/core/BTimerHUD.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/Utilities.h"
#include "game/world/BPlayerNavParty.h"
#include "tests/game/world/WorldMapFixture.h"

namespace {

using game::GameState;
using game::RoomNode;
using world_map_test::WorldMapFixture;

class BWorldMapDragger : public WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        // Both events are static and the handlers capture this fixture, so the tokens are kept in
        // order to remove exactly these handlers later.
        before = game::BWorldMapDragger::HandleBeforeEnteredNewRoom.Add(
            [this](std::shared_ptr<RoomNode> _room, bool) { beforeEvents.push_back(RoomName(*_room)); });
        entered = game::BWorldMapDragger::HandleEnteredNewRoom.Add(
            [this](std::shared_ptr<RoomNode> _room, bool _first) { enteredEvents.emplace_back(RoomName(*_room), _first); });
    }
    void TearDown() override {
        // Removed before the base tear-down, so no event can reach a fixture that is going away.
        game::BWorldMapDragger::HandleBeforeEnteredNewRoom.Remove(before);
        game::BWorldMapDragger::HandleEnteredNewRoom.Remove(entered);
        // Set by one of the blocking cases. Left on, it would refuse the moves of every later
        // test.
        game::Utilities::WatchingAd = false;
        WorldMapFixture::TearDown();
    }

    engine::EventToken before = 0;
    engine::EventToken entered = 0;
    std::vector<std::string> beforeEvents;
    // Room name together with the flag for a first visit, in the order the rooms were entered.
    std::vector<std::pair<std::string, bool>> enteredEvents;
};

TEST_F(BWorldMapDragger, OpeningRefusesMovesUntilItHasFinished) {
    // The map is built by hand because the opening itself is under test here and must not be
    // stepped past.
    engine::GameObject* map = world->CreateObject("World Map");
    generator = map->AddComponent<game::BWorldMapGenerator>();
    generator->enemyData.scubaPrefab = "Test/Enemies/Scuba";
    dragger = map->AddComponent<game::BWorldMapDragger>();
    engine::GameObject* launcher = world->CreateObject("Launcher");
    dragger->launcher = launcher;
    // The opening must end between 2.2 s and 2.8 s. Until then the screen counts as hidden, the
    // launcher stays up and moves are refused.
    StepSeconds(2.2);
    EXPECT_TRUE(game::BWorldMapDragger::ScreenHidden);
    EXPECT_FALSE(dragger->RequestMoveRight());
    EXPECT_TRUE(launcher->ActiveSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(launcher->ActiveSelf());
    EXPECT_FALSE(game::BWorldMapDragger::ScreenHidden);
    EXPECT_FALSE(game::BWorldMapDragger::FakeHangTime);
    EXPECT_TRUE(dragger->RequestMoveRight());
}

TEST_F(BWorldMapDragger, MoveFiresBeforeEnterAtOnceAndEnteredAfterThePan) {
    OpenScene();
    // Kept because the current room changes during the move, while the checks below still need the
    // room it began in.
    const auto start = dragger->CurrentRoom;
    ASSERT_TRUE(dragger->RequestMoveRight());
    EXPECT_EQ(beforeEvents, std::vector<std::string>{"Straight"});
    EXPECT_TRUE(enteredEvents.empty());
    EXPECT_EQ(dragger->CurrentRoom, start);
    // Just past the one-second pan: the room has changed and the camera is there, but the heroine
    // needs about half a second more.
    StepSeconds(1.05);
    ASSERT_EQ(enteredEvents.size(), 1u);
    EXPECT_EQ(enteredEvents[0], std::make_pair(std::string("Straight"), true));
    EXPECT_EQ(dragger->CurrentRoom, start->Right);
    EXPECT_NEAR(engine::Camera2D::Main()->transform().GetPosition().x, start->Right->Center().x, 0.5f);
    EXPECT_TRUE(dragger->InMotion()) << "the heroine is still running";
    StepSeconds(0.5);
    EXPECT_FALSE(dragger->InMotion());
}

TEST_F(BWorldMapDragger, ReenteringARoomFiresNoBeforeEnterEvent) {
    OpenScene();
    const auto start = dragger->CurrentRoom;
    ASSERT_TRUE(Walk());
    // A room that holds an enemy refuses moves, so the way back opens only after this.
    DefeatEnemies();
    // Both lists are cleared, because the walk into the first room has already filled them.
    beforeEvents.clear();
    enteredEvents.clear();
    const int progress = static_cast<int>(game::PlayerManager::GlobalProgress());
    ASSERT_TRUE(dragger->RequestMoveTo(start));
    // Longer than the one and a half seconds of a full move, so the entered event has surely had
    // its time to fire.
    StepSeconds(1.6);
    EXPECT_TRUE(beforeEvents.empty());
    ASSERT_EQ(enteredEvents.size(), 1u);
    EXPECT_EQ(enteredEvents[0], std::make_pair(std::string("Start"), false));
    EXPECT_EQ(static_cast<int>(game::PlayerManager::GlobalProgress()), progress) << "a known room counts no progress";
}

TEST_F(BWorldMapDragger, MovesAreRefusedWhileBlocked) {
    struct Case {
        const char* name;
        std::function<void()> block;
    };
    // Each entry sets a single condition, so a refusal can be put down to that one. They are
    // stored as functions because they must run later, in a freshly built scene.
    const std::vector<Case> cases{
        {"outside Navigation", [] { game::BattleManager::SetCurrentGameState(GameState::PreBattle); }},
        {"watching an advert", [] { game::Utilities::WatchingAd = true; }},
        {"run timer out", [] { game::BTimerHUD::TimerRunOut = true; }},
        {"tutorial lock",
         [this] { world->CreateObject("Tutorial")->AddComponent<game::BTutorialManager>()->BlockMovement = true; }},
        {"paused", [] { game::BPauseOverlay::IsPaused = true; }},
        {"gift overlay", [] { game::BGiftOverlay::IsGiftOverlayOpen = true; }},
        {"screen transition", [] { game::BPlayerNavParty::InTovinAnimTransition = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A block set by one case would hide whether the next works by itself, so each case starts
        // from a new world.
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        SetUp();
        OpenScene();
        // Applied only after the scene is open, since a block set earlier could hold up the
        // opening instead of the move.
        c.block();
        // Tries the keyboard as well as the direct request below, so both ways of starting a move
        // have to respect the block.
        engine::Input::PushKey(engine::Key::Right, true);
        StepFrames(2);
        EXPECT_FALSE(dragger->InMotion());
        EXPECT_FALSE(dragger->RequestMoveRight());
        EXPECT_TRUE(beforeEvents.empty());
    }
}

TEST_F(BWorldMapDragger, PressDuringAMoveOrBesideAnEnemyIsIgnored) {
    OpenScene();
    ASSERT_TRUE(dragger->RequestMoveRight());
    // At 0.8 s the move is still under way. The second step brings the total to 1.6 s, when it is
    // over and only the enemy can refuse.
    StepSeconds(0.8);
    EXPECT_FALSE(dragger->RequestMoveRight()) << "moving";
    StepSeconds(0.8);
    ASSERT_FALSE(dragger->CurrentRoom->Enemies.empty());
    EXPECT_FALSE(dragger->RequestMoveRight()) << "an enemy stands in the room";
    DefeatEnemies();
    EXPECT_TRUE(dragger->RequestMoveRight());
    // Two accepted moves give two events, so the refused presses have fired none.
    EXPECT_EQ(beforeEvents.size(), 2u);
}

TEST_F(BWorldMapDragger, FirstPlayWaitsForAHeroineAndMakesThePickActive) {
    // The pick may come after the opening hang, or be quick enough to land inside it.
    for (const double pickAfter : {4.0, 0.5}) {
        SCOPED_TRACE(pickAfter);
        world.reset();
        world = std::make_unique<engine::World>();
        // A blank player has no heroine unlocked, which is what makes the opening wait.
        game::PlayerManager::ReplaceInstance(game::PlayerManager{});
        // The heroine picker of the scene, answered with Nimette.
        world->CreateObject("Heroine Select")->AddComponent<game::BGirlSelectOverlay>()->Selected = game::Alien::Zipstreak;
        engine::GameObject* map = world->CreateObject("World Map");
        generator = map->AddComponent<game::BWorldMapGenerator>();
        dragger = map->AddComponent<game::BWorldMapDragger>();
        StepSeconds(pickAfter);
        EXPECT_TRUE(dragger->InMotion());
        EXPECT_FALSE(dragger->RequestMoveRight());
        // The unlock is what the waiting map reacts to. Making her active is left to the map, and
        // is checked below.
        game::PlayerManager::UnlockGirl(game::Alien::Zipstreak);
        // Taken after the unlock, so only a save made later, along with the activation, can raise
        // the count.
        const int savesBefore = Saves();
        // Even for the pick at 0.5 s this reaches 4.5 s, well past the opening, so both cases must
        // have finished.
        StepSeconds(4.0);
        EXPECT_EQ(game::PlayerManager::GetActiveAlien(), game::Alien::Zipstreak);
        EXPECT_GT(Saves(), savesBefore);
        EXPECT_FALSE(dragger->InMotion());
    }
}

}  // namespace
