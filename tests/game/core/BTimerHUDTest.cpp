#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/app/AdMob.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/mods/BSlowDrainMod.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/world/BWorldMapDragger.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

using namespace game;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

class BTimerHUDTest : public testing_support::WorldFixture {
protected:
    BTimerHUDTest() {
        // The end of the run: the state machine enters GameOver once.
        gameOvers = engine::ScopedConnection(BattleManager::HandleStateSwitch, [this](GameState _state) {
            if (_state == GameState::GameOver) ++results;
        });
        BattleManager::StartNavigation();
    }
    ~BTimerHUDTest() override {
        world.reset();
        game::GameStatics::ResetAll();
    }

    static void EnterRoom() { BWorldMapDragger::HandleEnteredNewRoom.Invoke(nullptr, true); }

    // The HUD on a screen canvas, started, with the first room entered and the slide done.
    BTimerHUD* MakeHud(bool _enterRoom = true) {
        engine::GameObject* canvas = world->CreateObject("HUD");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = world->CreateObject("Timer", &canvas->transform());
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {300, 80};
        BTimerHUD* hud = object->AddComponent<BTimerHUD>();
        hud->timerText = world->CreateObject("Label", &object->transform())->AddComponent<engine::UIText>();
        object->SetActive(true);
        StepFrames(1);
        if (_enterRoom) {
            EnterRoom();
            StepSeconds(BTimerHUD::SlideInTime + 0.05);
        }
        return hud;
    }
    static std::string Shown(const BTimerHUD& _hud) { return _hud.timerText->text; }

    testing_support::SaveCountingStore store;
    engine::ScopedConnection gameOvers;
    int results = 0;
};

TEST(BTimerHUDFormat, MinutesSecondsAndHundredthsInTwoDigitsEach) {
    struct Case {
        milliseconds time;
        const char* shown;
    };
    const Case cases[] = {
        {std::chrono::minutes{1} + seconds{5} + milliseconds{432}, "01:05:43"},
        {std::chrono::minutes{2}, "02:00:00"},
        {seconds{45} + milliseconds{999}, "00:45:99"},
        {seconds{9} + milliseconds{100}, "00:09:10"},
        {seconds{3} + milliseconds{50}, "00:03:05"},
        {milliseconds{7}, "00:00:00"},
        {std::chrono::minutes{12} + seconds{34}, "12:34:00"},
        {milliseconds{-16}, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(BTimerHUD::Format(c.time), c.shown);
    }
}

TEST_F(BTimerHUDTest, WaitsOffScreenForTheFirstRoomThenSlidesInAndCounts) {
    BTimerHUD* hud = MakeHud(false);
    EXPECT_EQ(BTimerHUD::timer, seconds{120});
    EXPECT_EQ(Shown(*hud), "02:00:00");
    EXPECT_LT(hud->gameObject().GetComponent<engine::RectTransform>()->GetCanvasRect().x + 300, -1024.0f) << "off the left edge";
    StepFrames(30);
    EXPECT_EQ(BTimerHUD::timer, seconds{120}) << "no counting before the first room";

    EnterRoom();
    StepSeconds(BTimerHUD::SlideInTime + 0.05);
    EXPECT_NEAR(hud->transform().localPosition.x, 0.0f, 1e-3f);
    EXPECT_LT(BTimerHUD::timer, seconds{120});
}

TEST_F(BTimerHUDTest, EachFrameAtSixtyTakesSixteenWholeMillisecondsTimesTheDrain) {
    for (const float drain : {1.0f, 0.5f}) {
        SCOPED_TRACE(drain);
        BSlowDrainMod::DrainModifier = drain;
        MakeHud();
        const milliseconds start = BTimerHUD::timer;
        StepFrames(60);
        EXPECT_EQ(start - BTimerHUD::timer, milliseconds{drain == 1.0f ? 960 : 480});
        world->Destroy(world->Find("HUD"));
        StepFrames(1);
    }
}

TEST_F(BTimerHUDTest, HoldsStillWhilePlayIsHeld) {
    engine::GameObject* picker = world->CreateObject("Heroine Select");
    picker->AddComponent<BGirlSelectOverlay>();
    struct Case {
        const char* name;
        std::function<void()> hold;
    };
    const Case cases[] = {
        {"Limbo", [] { BattleManager::SetCurrentGameState(GameState::Limbo); }},
        {"ObjectiveEvent", [] { BattleManager::SetCurrentGameState(GameState::ObjectiveEvent); }},
        {"GameOver", [] { BattleManager::SetCurrentGameState(GameState::GameOver); }},
        {"paused", [] { engine::Time::SetTimeScale(0.0f); }},
        {"advert", [] { AdMob::isPlaying = true; }},
        {"debug pause", [] { BTimerHUD::PauseMorphdial = true; }},
        {"gift overlay", [] { BGiftOverlay::IsGiftOverlayOpen = true; }},
        {"heroine select", [picker] { picker->SetActive(true); }},
    };
    MakeHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold();
        const milliseconds before = BTimerHUD::timer;
        StepFrames(30);
        EXPECT_EQ(BTimerHUD::timer, before);

        BattleManager::StartNavigation();
        engine::Time::SetTimeScale(1.0f);
        AdMob::isPlaying = false;
        BTimerHUD::PauseMorphdial = false;
        BGiftOverlay::IsGiftOverlayOpen = false;
        picker->SetActive(false);
        StepFrames(1);
        EXPECT_EQ(BTimerHUD::timer, before - milliseconds{16}) << "counting resumes";
    }
}

TEST_F(BTimerHUDTest, ExpiresOncePerRunAndStopsCounting) {
    BTimerHUD* hud = MakeHud();
    BTimerHUD::timer = milliseconds{40};
    StepFrames(3);
    EXPECT_TRUE(BTimerHUD::TimerRunOut);
    EXPECT_EQ(Shown(*hud), "00:00:00");
    EXPECT_EQ(results, 1) << "the run ends once";
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::GameOver);

    BattleManager::StartNavigation();
    hud->AddTime();
    EnterRoom();
    const milliseconds after = BTimerHUD::timer;
    StepFrames(120);
    EXPECT_EQ(BTimerHUD::timer, after) << "counting stays stopped for the rest of the run";
    EXPECT_EQ(results, 1);
}

TEST_F(BTimerHUDTest, HurryUpPulsesRedBelowThirtySecondsAndATimePickupEndsIt) {
    BTimerHUD* hud = MakeHud();
    hud->hurryupColor = engine::Color::Hex(0xff0000);
    BTimerHUD::timer = seconds{30} + milliseconds{20};
    StepFrames(1);
    EXPECT_FALSE(hud->InHurryUp());
    StepFrames(1);
    ASSERT_TRUE(hud->InHurryUp());
    EXPECT_EQ(hud->timerText->color, engine::Color::Hex(0xff0000));
    StepSeconds(0.3);
    EXPECT_GT(hud->transform().localScale.x, 1.15f);
    StepSeconds(0.3);
    EXPECT_LT(hud->transform().localScale.x, 1.05f) << "back and forth";

    hud->AddTime();
    StepFrames(1);
    EXPECT_FALSE(hud->InHurryUp());
    EXPECT_EQ(hud->timerText->color, engine::Color::White());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hud->transform().localScale.x, 1.0f);

    BTimerHUD::timer = seconds{10};
    StepFrames(1);
    EXPECT_TRUE(hud->InHurryUp()) << "and it can come back";
}

TEST_F(BTimerHUDTest, ReloadInsideARunKeepsTheTimeAndResumesThreeSecondsLater) {
    BTimerHUD::timer = seconds{70};
    // The scene start asks for it after the HUD's creation, before its first frame.
    engine::GameObject* canvas = world->CreateObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = world->CreateObject("Timer", &canvas->transform());
    BTimerHUD* hud = object->AddComponent<BTimerHUD>();
    hud->timerText = world->CreateObject("Label", &object->transform())->AddComponent<engine::UIText>();
    BTimerHUD::StartTimerFromFirstRoom = true;
    StepFrames(1);
    EXPECT_EQ(Shown(*hud), "01:10:00");
    StepSeconds(2.9);
    EXPECT_EQ(BTimerHUD::timer, seconds{70}) << "no room entry needed, but nothing before 3 s";
    StepSeconds(0.2);
    EXPECT_LT(BTimerHUD::timer, seconds{70});
    EXPECT_FALSE(BTimerHUD::StartTimerFromFirstRoom);
}

}  // namespace
