#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BGoldCoinPickupTest : public pickup_testing::PickupScene {};

TEST_F(BGoldCoinPickupTest, TapAddsOneGoldOutsideGameOverAndGoesBackToItsPool) {
    struct Case {
        GameState state;
        bool collects;
    };
    const Case cases[] = {{GameState::Navigation, true}, {GameState::Battle, true}, {GameState::PostBattle, true},
                          {GameState::GameOver, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        BattleManager::StartNavigation();
        engine::GameObject* coin = BCurrencyPool::CreateGoldAtLocation({300, -200}, {});
        ASSERT_NE(coin, nullptr);
        StepFrames(1);
        BattleManager::SetCurrentGameState(c.state);
        const std::uint32_t before = PlayerManager::GoldCount();

        Tap(*coin);
        EXPECT_EQ(PlayerManager::GoldCount(), before + (c.collects ? 1u : 0u));
        StepSeconds(PickupClipLength + 0.1);
        EXPECT_EQ(coin->ActiveSelf(), !c.collects) << "a collected coin waits in its pool once its clip played";

        // A second tap never pays again: the coin is pooled, or its collider stayed off.
        BattleManager::StartNavigation();
        if (coin->ActiveSelf()) Tap(*coin);
        EXPECT_EQ(PlayerManager::GoldCount(), before + (c.collects ? 1u : 0u));
        if (coin->ActiveSelf()) coin->GetComponent<BPickup>()->CleanUp();
    }
}

TEST_F(BGoldCoinPickupTest, TapsDoNothingWithoutAReadyPauseOverlay) {
    engine::GameObject* coin = BCurrencyPool::CreateGoldAtLocation({0, 0}, {});
    StepFrames(1);
    BPauseOverlay::IsPaused = true;
    Tap(*coin);
    EXPECT_EQ(PlayerManager::GoldCount(), 0u) << "paused";
    BPauseOverlay::IsPaused = false;
    world->Destroy(&BPauseOverlay::Instance()->gameObject());
    StepFrames(1);
    Tap(*coin);
    EXPECT_EQ(PlayerManager::GoldCount(), 0u) << "a scene that cannot be paused takes no taps";
    world->CreateObject("Pause Overlay")->AddComponent<BPauseOverlay>();
    Tap(*coin);
    EXPECT_EQ(PlayerManager::GoldCount(), 1u) << "the refused tap did not use the coin up";
}

TEST_F(BGoldCoinPickupTest, PooledCoinComesBackCollectable) {
    engine::GameObject* coin = BCurrencyPool::CreateGoldAtLocation({0, 0}, {});
    StepFrames(1);
    Tap(*coin);
    StepSeconds(PickupClipLength + 0.1);
    ASSERT_FALSE(coin->ActiveSelf());
    // Ten made up front: the collected one sits at the back of the queue.
    engine::GameObject* again = nullptr;
    for (int i = 0; i < BCurrencyPool::InitialPoolSize && again != coin; ++i)
        again = BCurrencyPool::CreateGoldAtLocation({500, 100}, {});
    ASSERT_EQ(again, coin);
    StepFrames(1);
    EXPECT_TRUE(coin->GetComponent<BPickup>()->Collider()->IsEnabled());
    Tap(*coin);
    EXPECT_EQ(PlayerManager::GoldCount(), 2u);
}

}  // namespace
