/*
 * Drives the navigation party through walks, battles, heroine changes and run ends by stepping a
 * world frame by frame and checking positions, clip names and game state. Registered templates
 * supply the heroines and the screen cover, with short clips of known length, so each check can
 * sit just before or just after an expected moment. Walks start either from a direct call on the
 * party or from a request to the map dragger, and both lead through the same battle states. Input
 * freeze, transition and game state are static, so the cases that need a clean start rebuild the
 * whole world.
 */
#include "game/world/BPlayerNavParty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/battle/EffectTemplates.h"
#include "content/ui/UiContent.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletonData.h"
#include "game/core/BTimerHUD.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "tests/game/world/WorldMapFixture.h"

namespace {

using engine::ClipBuilder;
using engine::SkeletalAnimation;
using game::Alien;
using game::BattleManager;
using game::GameState;
using game::PlayerManager;
using game::RoomNode;

// Set by the heroine template and read again by the swap test, which expects this height plus the
// party's own offset.
constexpr float HeroineLocalY = 40.0f;
// Length of each flash clip. The timed checks lean on it: a swap or a results screen is expected
// about 0.5 s after the flash begins.
constexpr float FlashSeconds = 1.0f;

// Run has its footsteps at 0.1 s and 0.35 s of a 0.5 s clip, so when it repeats the steps stay an
// even 0.25 s apart. Idle carries no footstep event, so a standing heroine does not advance the
// footstep index.
std::shared_ptr<const engine::SkeletonData> HeroineClips() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->Clip(ClipBuilder("RunStart", 0.3f).Event("Footstep", 0.1f).Build())
        .Clip(ClipBuilder("Run", 0.5f).Event("Footstep", 0.1f).Event("Footstep", 0.35f).Build())
        .Clip(ClipBuilder("RunStop", 0.3f).Event("Footstep", 0.1f).Build())
        .Clip(ClipBuilder("Idle", 1.0f).Build());
    return data;
}

// One flash per character, told apart by clip name alone, since the tests read the name of the
// clip on track 0.
std::shared_ptr<const engine::SkeletonData> TransitionClips() {
    auto data = std::make_shared<engine::SkeletonData>();
    for (const char* clip : {"FlashCinderjack", "FlashZipstreak", "FlashVoltcrag", "FlashTovin"})
        data->Clip(ClipBuilder(clip, FlashSeconds).Build());
    // Finding this clip on the track is how the tests tell that no flash is playing any more.
    data->Clip(ClipBuilder("Empty", 0.5f).Build());
    return data;
}

// The gameplay scene's world map with a navigation party, stand-in heroine rigs (a heroine agent
// and the four run clips) and a stand-in screen transition.
class BPlayerNavParty : public world_map_test::WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        // Combatants left by the base set-up go first, because later checks count the combatants
        // in the world and expect exactly one heroine, or none.
        for (auto* agent : world->FindObjectsOfType<battle_doubles::FakeCombatant>()) world->Destroy(&agent->gameObject());
        // The lambda copies the pointer, not the text. That holds because the names are string
        // literals, which live as long as the program.
        for (const char* name : {"Cinderjack", "Zipstreak", "Voltcrag"})
            engine::Templates::Register(std::string(game::BPlayerNavParty::CharacterPathPrefix) + name,
                                        [name](engine::World& _world) {
                                            battle_doubles::FakeCombatant* agent = battle_doubles::SpawnCombatant(_world, true, name);
                                            agent->gameObject().AddComponent<SkeletalAnimation>(HeroineClips());
                                            agent->transform().localPosition = {0.0f, HeroineLocalY};
                                            return &agent->gameObject();
                                        });
        engine::Templates::Register(std::string(game::BPlayerNavParty::ScreenTransitionPath), [](engine::World& _world) {
            engine::GameObject* cover = _world.CreateObject("Screen Transition");
            cover->AddComponent<SkeletalAnimation>(TransitionClips());
            return cover;
        });
        portrait = world->CreateObject("Portrait")->AddComponent<game::BGirlPortraitHUD>();
        // The event is static and the handler captures this fixture, so the connection is held in
        // a member that can be cut in time.
        stateConnection = engine::ScopedConnection(BattleManager::HandleStateSwitch,
                                                   [this](GameState _state) { states.push_back(_state); });
    }

    void TearDown() override {
        // Cut before the base tear-down, so a state switch fired while the world is taken apart is
        // not recorded.
        stateConnection.Reset();
        WorldMapFixture::TearDown();
    }

    // Builds the party and the world map and steps until the first heroine has been brought in.
    void OpenPartyScene() {
        // The party is added before the map, so it is already there when the map's opening runs.
        party = world->CreateObject("Party")->AddComponent<game::BPlayerNavParty>();
        OpenScene();
        StepUntilBroughtIn();
    }

    void StepUntilBroughtIn() {
        // Stops as soon as input is released, and takes no step at all if it already is. The limit
        // of 600 frames turns a bring-in that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 600 && game::BPlayerNavParty::FreezeInput; ++frame) StepFrames(1);
        // A failed ASSERT leaves only this helper. The calling test carries on, so its own checks
        // may fail after it.
        ASSERT_FALSE(game::BPlayerNavParty::FreezeInput) << "the heroine was never brought in";
    }

    // Null before the first heroine is brought in, which some tests check for. GirlX and GirlClip
    // follow the pointer without a test, so they need a heroine in place.
    engine::GameObject* Girl() const { return party->currentGirl.Get(); }
    float GirlX() const { return Girl()->transform().GetPosition().x; }
    float PartyX() const { return party->transform().GetPosition().x; }

    // Reads track 0 and gives an empty string when nothing plays there, so a comparison with a
    // clip name fails cleanly instead of following a null entry.
    std::string GirlClip() const {
        const auto entry = Girl()->GetComponent<SkeletalAnimation>()->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }

    std::string TransitionClip() const {
        const auto entry = party->screenTransition->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }

    // A room object _dx to the side of the room on screen, holding an enemy when asked.
    std::shared_ptr<RoomNode> MakeRoom(float _dx, bool _withEnemy) {
        engine::GameObject* handle = world->CreateObject("Room");
        // Placed relative to the navigator's current room, so the scene must be open before a room
        // is made. The new room is not linked to its neighbours; only a direct call on the party
        // can send her there.
        handle->transform().SetPosition(dragger->CurrentRoom->Center() + engine::Vec2{_dx, 0.0f});
        auto room = std::make_shared<RoomNode>(handle, false);
        if (_withEnemy) room->Enemies.emplace_back(battle_doubles::SpawnCombatant(*world, false, "Enemy"));
        // Shares ownership with the fixture, so the room outlives a test that passes it straight
        // into a call.
        rooms.push_back(room);
        return room;
    }

    // Null until a test adds the component. Tests that rebuild the world must set it again,
    // because the old object went with the old world.
    game::BPlayerNavParty* party = nullptr;
    game::BGirlPortraitHUD* portrait = nullptr;
    // State switches in the order they were reported. A test clears it to look only at what
    // follows.
    std::vector<GameState> states;
    std::vector<std::shared_ptr<RoomNode>> rooms;
    engine::ScopedConnection stateConnection;
};

// Covers both facings and both stopping places: the middle of an empty room, or short of the
// middle where an enemy stands.
TEST_F(BPlayerNavParty, WalkArrivesOneAndAHalfSecondsAfterThePressAndFightsOnlyWhereAnEnemyWaits) {
    struct Case {
        const char* name;
        float dx;
        bool enemy;
        bool facesLeft;
    };
    for (const Case& c : {Case{"empty room to the right", 2048.0f, false, false}, Case{"enemy room", 2048.0f, true, false},
                          Case{"empty room to the left", -2048.0f, false, true}}) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown at the end, so each case
        // closes the previous set-up before opening its own. The new world must exist before SetUp
        // fills it.
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        SetUp();
        OpenPartyScene();
        const auto room = MakeRoom(c.dx, c.enemy);
        // In an empty room she stops at the centre, 2048 to the side of the start. With an enemy
        // she stops AgentOffset to the left of that centre.
        const float destination = room->Center().x - (c.enemy ? game::BWorldMapGenerator::AgentOffset() : 0.0f);
        int arrivals = 0;
        party->MoveGirlsToNewRoom(room, true, game::BWorldMapDragger::walkTime, game::BWorldMapDragger::walkDelay,
                                             [&arrivals] { ++arrivals; });
        EXPECT_TRUE(portrait->PCIsMoving);
        // Facing is the sign of the party's horizontal scale, so a negative value means that the
        // whole party is mirrored to the left.
        EXPECT_EQ(party->transform().localScale.x < 0.0f, c.facesLeft);
        // The arrival must fall after frame 87 and no later than frame 91, a narrow window around
        // the one and a half seconds.
        StepFrames(87);
        EXPECT_EQ(arrivals, 0);
        EXPECT_EQ(GirlClip(), "Run");
        EXPECT_GT(std::abs(PartyX() - destination), 1.0f);
        StepFrames(4);
        // Counting the calls, instead of setting a flag, also catches a callback that runs twice.
        EXPECT_EQ(arrivals, 1);
        EXPECT_FALSE(portrait->PCIsMoving);
        EXPECT_NEAR(PartyX(), destination, 0.01f);
        EXPECT_NEAR(GirlX(), destination, 0.01f) << "the heroine walks inside the party";
        EXPECT_EQ(GirlClip(), "RunStop");
        EXPECT_EQ(BattleManager::CurrentGameState(), c.enemy ? GameState::PreBattle : GameState::Navigation);
        // Long enough for PreBattle to turn into Battle, and for the 0.3 s RunStop clip to give
        // way to Idle.
        StepSeconds(1.05);
        EXPECT_EQ(BattleManager::CurrentGameState(), c.enemy ? GameState::Battle : GameState::Navigation);
        EXPECT_EQ(GirlClip(), "Idle");
    }
}

TEST_F(BPlayerNavParty, PressTowardsTheNextRoomWalksTheHeroineIntoItsBattle) {
    OpenPartyScene();
    ASSERT_TRUE(dragger->RequestMoveRight());
    // The request does not change the current room at once, so its right neighbour is still the
    // room she is heading for.
    const auto target = dragger->CurrentRoom->Right;
    ASSERT_TRUE(target->HoldsEnemy());
    // The two steps bracket the arrival: still Navigation at 1.45 s, PreBattle by 1.55 s.
    StepSeconds(1.45);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
    StepSeconds(0.1);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::PreBattle);
    EXPECT_NEAR(PartyX(), target->Center().x - game::BWorldMapGenerator::AgentOffset(), 0.01f);
    EXPECT_EQ(BattleManager::PlayerPartyLead(), Girl()->GetComponent<game::BattleCombatant>());
}

TEST_F(BPlayerNavParty, WonBattleWalksBackToTheCentreAndEndsInNavigation) {
    OpenPartyScene();
    const auto room = MakeRoom(2048.0f, true);
    party->MoveGirlsToNewRoom(room, true, 1.0f, 0.5f, {});
    // The delay of 0.5 s and the walk of 1.0 s end at 1.5 s, which leaves 1.1 s for PreBattle to
    // become Battle.
    StepSeconds(2.6);
    ASSERT_EQ(BattleManager::CurrentGameState(), GameState::Battle);
    // The fight took place in the room the navigator shows.
    dragger->CurrentRoom = room;
    static_cast<battle_doubles::FakeCombatant*>(BattleManager::EnemyPartyLead())->dead = true;
    // Drops the switches of the way in, so the list below holds only what the enemy's death sets
    // off.
    states.clear();
    BattleManager::OnCurrentEnemyLeadDied();
    StepSeconds(0.85);
    // The whole list is compared, so the repeated PostBattle is part of what is expected, and a
    // missing or extra switch fails.
    EXPECT_EQ(states, (std::vector{GameState::PostBattle, GameState::PostBattle, GameState::Navigation}));
    EXPECT_TRUE(portrait->PCIsMoving);
    EXPECT_EQ(GirlClip(), "RunStart");
    StepSeconds(0.55);
    EXPECT_NEAR(PartyX(), room->Center().x, 0.01f);
    EXPECT_FALSE(portrait->PCIsMoving);
    EXPECT_EQ(GirlClip(), "RunStop");
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
}

// Swaps the heroine once while she stands at the room's centre and once in the fighting position,
// and expects state and place to carry over to the new one.
TEST_F(BPlayerNavParty, HeroineChangeReplacesTheHeroineBehindTheFlash) {
    struct Case {
        GameState state;
        bool fightingPosition;
    };
    for (const Case& c : {Case{GameState::Navigation, false}, Case{GameState::Limbo, true}}) {
        SCOPED_TRACE(c.fightingPosition ? "swap in Limbo" : "swap in Navigation");
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        SetUp();
        OpenPartyScene();
        PlayerManager::UnlockGirl(Alien::Zipstreak);
        BattleManager::SetCurrentGameState(c.state);
        // A checked reference turns false when its object is destroyed. A raw pointer could not be
        // asked that after the swap.
        const engine::Ref<engine::GameObject> outgoing = Girl();
        const float centre = dragger->CurrentRoom->Center().x;

        PlayerManager::SetActiveGirl(Alien::Zipstreak);
        EXPECT_TRUE(game::BPlayerNavParty::InTovinAnimTransition);
        EXPECT_EQ(TransitionClip(), "FlashZipstreak");
        // The exchange must happen between 0.4 s and 0.6 s, around the middle of the 1.0 s flash.
        // The last step brings the total to 1.1 s, past its end.
        StepSeconds(0.4);
        EXPECT_TRUE(outgoing) << "the old heroine stays until the flash covers the screen";
        StepSeconds(0.2);
        EXPECT_FALSE(outgoing);
        ASSERT_NE(Girl(), nullptr);
        EXPECT_EQ(Girl()->name, "Zipstreak");
        EXPECT_EQ(Girl()->transform().GetParent(), &party->transform());
        StepSeconds(0.5);
        // In Limbo the newcomer takes the fighting place, left of the centre by AgentOffset; in
        // Navigation the offset is zero.
        EXPECT_NEAR(GirlX(), centre - (c.fightingPosition ? game::BWorldMapGenerator::AgentOffset() : 0.0f), 0.01f);
        EXPECT_NEAR(Girl()->transform().localPosition.y, HeroineLocalY + party->cinderjackYOffset, 0.01f)
            << "every heroine stands at the height computed for the first one";
        EXPECT_EQ(BattleManager::CurrentGameState(), c.state);
        EXPECT_FALSE(game::BPlayerNavParty::InTovinAnimTransition);
        EXPECT_FALSE(party->screenTransition->gameObject().ActiveSelf());
        EXPECT_EQ(world->FindObjectsOfType<battle_doubles::FakeCombatant>().size(), 1u) << "one heroine in the scene";
    }
}

TEST_F(BPlayerNavParty, FirstBringInFlashesOnAFreshRunAndPlacesAtOnceAfterAnIslandChange) {
    for (const bool islandChange : {false, true}) {
        SCOPED_TRACE(islandChange ? "island change" : "fresh run");
        TearDown();
        world.reset();
        world = std::make_unique<engine::World>();
        SetUp();
        // A score above zero before the party exists is what separates the island change from a
        // fresh run here.
        if (islandChange) PlayerManager::SetCurrentScore(12);
        // OpenPartyScene is not used, since it would step past the very phase this test looks at.
        party = world->CreateObject("Party")->AddComponent<game::BPlayerNavParty>();
        OpenScene();
        ASSERT_NE(Girl(), nullptr);
        const float centre = dragger->CurrentRoom->Center().x;
        if (islandChange) {
            EXPECT_FALSE(game::BPlayerNavParty::FreezeInput);
            EXPECT_NEAR(GirlX(), centre, 0.01f);
            EXPECT_EQ(TransitionClip(), "Empty");
            // After an island change she is placed at once, so there is no frozen phase left to
            // check.
            continue;
        }
        EXPECT_TRUE(game::BPlayerNavParty::FreezeInput);
        EXPECT_FALSE(dragger->RequestMoveRight()) << "moves wait for the heroine";
        EXPECT_LT(GirlX(), centre - 1024.0f) << "she waits off screen for the flash";
        StepUntilBroughtIn();
        EXPECT_NEAR(GirlX(), centre, 0.01f);
        EXPECT_EQ(TransitionClip(), "Empty") << "the flash was played and is over";
        EXPECT_TRUE(dragger->RequestMoveRight());
    }
}

TEST_F(BPlayerNavParty, FirstHeroinePickedInTheSelectIsHandedInAndClosesIt) {
    // A blank player has no heroine unlocked, so the opening has to wait for a pick.
    PlayerManager::ReplaceInstance(PlayerManager{});
    content::RegisterUiContent();
    engine::Templates::Instantiate(game::BGirlSelectOverlay::TemplatePath);
    game::BGirlSelectOverlay* picker = game::BGirlSelectOverlay::SpawnGirlSelect(true, true, true, true);
    ASSERT_NE(picker, nullptr);
    // Put together by hand instead of through OpenPartyScene, which would fail waiting for a
    // heroine that nobody has picked yet.
    party = world->CreateObject("Party")->AddComponent<game::BPlayerNavParty>();
    engine::GameObject* map = world->CreateObject("World Map");
    generator = map->AddComponent<game::BWorldMapGenerator>();
    dragger = map->AddComponent<game::BWorldMapDragger>();
    // Even after four seconds nothing may appear and input must stay frozen, since only the pick
    // moves things on.
    StepSeconds(4.0);
    EXPECT_EQ(Girl(), nullptr);
    EXPECT_TRUE(game::BPlayerNavParty::FreezeInput);
    ASSERT_TRUE(picker->gameObject().ActiveSelf());
    // The first-time select unlocks the pick; the navigator's opening makes her active.
    picker->OnSelectGrettal();
    StepFrames(3);
    ASSERT_NE(Girl(), nullptr);
    EXPECT_EQ(Girl()->name, "Voltcrag");
    EXPECT_FALSE(picker->CallerWillCloseOverlay) << "the party kept its promise to close the picker";
    EXPECT_TRUE(picker->IsClosing());
    StepUntilBroughtIn();
    StepSeconds(1.0);
    EXPECT_FALSE(picker->gameObject().ActiveSelf());
}

TEST_F(BPlayerNavParty, RunEndShowsItsTextThenFlashesOutIntoTheResults) {
    content::RegisterEffects();
    content::BuildEffectsPool(*world);
    // The scene's resident results overlay, hidden until the run ends.
    engine::GameObject* results = world->CreateObject("Results");
    results->AddComponent<game::BResultsOverlay>();
    results->SetActive(false);
    OpenPartyScene();
    // False both when no such object is found and when it or a parent is switched off.
    const auto banner = [this](const char* _name) {
        const engine::GameObject* shown = world->Find(_name);
        return shown && shown->ActiveInHierarchy();
    };
    BattleManager::launchResults(true);
    EXPECT_TRUE(banner("OutOfTimeText"));
    EXPECT_FALSE(banner("DefeatText"));
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::GameOver);
    // The flash must start between 1.7 s and 1.8 s after the run ends, which leaves the text alone
    // on screen until then.
    StepSeconds(1.7);
    EXPECT_FALSE(game::BPlayerNavParty::InTovinAnimTransition);
    StepSeconds(0.1);
    EXPECT_TRUE(game::BPlayerNavParty::InTovinAnimTransition);
    EXPECT_FALSE(results->ActiveSelf());
    // Now 2.35 s after the run end. A flash that began by 1.8 s is past its middle at 2.3 s, but
    // not yet over.
    StepSeconds(0.55);
    EXPECT_TRUE(results->ActiveSelf()) << "the results show halfway through the flash";
    EXPECT_FALSE(Girl()->ActiveSelf());
    EXPECT_TRUE(SceneAskedFor().empty());
    // Brings the total to 2.95 s, past the latest end of the flash at 2.8 s.
    StepSeconds(0.6);
    EXPECT_FALSE(game::BPlayerNavParty::InTovinAnimTransition);
    EXPECT_EQ(party->screenTransition.Get(), nullptr) << "the transition is cleaned up once its clip is over";
}

TEST_F(BPlayerNavParty, RunEndWithoutAResultsOverlayGoesBackToTheTitle) {
    OpenPartyScene();
    BattleManager::launchResults(false);
    // With no results overlay in the world, the title is asked for only after 2.0 s and by 2.5 s,
    // so the text and the first part of the flash still play.
    StepSeconds(2.0);
    EXPECT_TRUE(SceneAskedFor().empty());
    StepSeconds(0.5);
    EXPECT_EQ(SceneAskedFor(), "Title");
}

TEST_F(BPlayerNavParty, DestroyedDuringASwapLeavesNoFlagsSetAndNoStrayHeroine) {
    OpenPartyScene();
    PlayerManager::UnlockGirl(Alien::Zipstreak);
    PlayerManager::SetActiveGirl(Alien::Zipstreak);
    StepSeconds(0.5);
    ASSERT_TRUE(game::BPlayerNavParty::InTovinAnimTransition);
    // Destroyed halfway through the 1.0 s flash, while the swap is under way. The flags are static
    // and would outlive the party; the transition flag left on would keep refusing moves in the
    // next scene.
    world->Destroy(&party->gameObject());
    StepFrames(3);
    EXPECT_EQ(game::BPlayerNavParty::Instance(), nullptr);
    EXPECT_FALSE(game::BPlayerNavParty::InTovinAnimTransition);
    EXPECT_FALSE(game::BPlayerNavParty::FreezeInput);
    EXPECT_TRUE(world->FindObjectsOfType<battle_doubles::FakeCombatant>().empty());
    EXPECT_EQ(game::BPlayerNavParty::Instance(), nullptr) << "nothing can reach the heroine's body any more";
}

TEST_F(BPlayerNavParty, FootstepsCycleThroughVoltcragsListAcrossHeroines) {
    OpenPartyScene();
    // Three silent clips of distinct lengths tell the played sound apart.
    for (int i = 1; i <= 3; ++i)
        party->effectsData.voltcragFootSteps.push_back(
            std::make_shared<engine::AudioClip>("step", std::vector<std::int16_t>(static_cast<std::size_t>(100 * i)), 1000, 1));
    // Starts on the last of three entries, so the first footstep has to wrap round: 2 goes to 0,
    // and the next step to 1.
    party->footStepIndex = 2;
    PlayerManager::UnlockGirl(Alien::Voltcrag);
    PlayerManager::SetActiveGirl(Alien::Voltcrag);
    StepUntilBroughtIn();
    // Outlasts the flash of the heroine change, so the walk below starts from rest.
    StepSeconds(2.0);
    const int before = party->footStepIndex;
    EXPECT_EQ(before, 2) << "a heroine change keeps the place in the list";
    party->MoveGirlsToNewRoom(MakeRoom(2048.0f, false), true, 1.0f, 0.5f, {});
    // Run starts after 0.5 s with a step at 0.1 s: one footstep by 0.65 s.
    StepSeconds(0.65);
    EXPECT_EQ(party->footStepIndex, (before + 1) % 3);
    // RunStart lasts 0.3 s, so Run takes over at about 0.8 s and its first step falls near 0.9 s.
    // That makes two steps by 0.95 s.
    StepSeconds(0.3);
    EXPECT_EQ(party->footStepIndex, (before + 2) % 3);
}

}  // namespace
