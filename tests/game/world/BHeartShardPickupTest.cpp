#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "tests/game/world/PickupScene.h"

using namespace game;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

class BHeartShardPickupTest : public pickup_testing::PickupScene {
protected:
    BHeartShardPickupTest() {
        engine::GameObject* hudObject = world->CreateObject("TimerHUD");
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<BTimerHUD>();
        hud->timerText = world->CreateObject("Label", &hudObject->transform())->AddComponent<engine::UIText>();
        hudObject->SetActive(true);
        StepFrames(1);
        hud->onEnteredNewRoom();
        StepFrames(1);
    }

    BTimerHUD* hud;
};

TEST_F(BHeartShardPickupTest, TimePickupLeavesHurryUp) {
    BTimerHUD::timer = seconds{25};
    StepFrames(2);
    ASSERT_TRUE(hud->InHurryUp());

    engine::GameObject* shard = BCurrencyPool::CreateTimePickupAtLocation({0, -200}, {});
    StepFrames(1);
    const milliseconds before = BTimerHUD::timer;
    Tap(*shard);
    EXPECT_EQ(BTimerHUD::timer, before + seconds{20} - milliseconds{16});
    StepFrames(1);
    EXPECT_FALSE(hud->InHurryUp());
    EXPECT_EQ(hud->timerText->color, engine::Color::White());
    StepSeconds(0.2);
    EXPECT_NEAR(hud->transform().localScale.x, 1.0f, 1e-4f) << "the pulse settles back to normal size";
}

TEST_F(BHeartShardPickupTest, OnlyNavigationCollectsAndAnyOtherStateLosesItForTheRoom) {
    BTimerHUD::PauseMorphdial = true;  // holds the countdown so only the pickup moves the time
    struct Case {
        GameState state;
        bool adds;
    };
    const Case cases[] = {{GameState::Navigation, true}, {GameState::Battle, false}, {GameState::PostBattle, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        BattleManager::StartNavigation();
        engine::GameObject* shard = BCurrencyPool::CreateTimePickupAtLocation({0, -200}, {});
        StepFrames(1);
        BattleManager::SetCurrentGameState(c.state);
        BTimerHUD::timer = seconds{60};
        Tap(*shard);
        EXPECT_EQ(BTimerHUD::timer, seconds{c.adds ? 80 : 60});

        BattleManager::StartNavigation();
        Tap(*shard);
        EXPECT_EQ(BTimerHUD::timer, seconds{c.adds ? 80 : 60}) << "one pickup adds once; a refused one is lost";
        shard->GetComponent<BPickup>()->CleanUp();
        StepSeconds(PickupClipLength + 0.1);
    }
}

}  // namespace
