#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BCurrencyPoolTest : public pickup_testing::PickupScene {};

TEST_F(BCurrencyPoolTest, FlyInArcsFromTheOriginGrowingAndRunsTheActionOnLanding) {
    int landed = 0;
    engine::GameObject* coin = BCurrencyPool::CreateGoldAtLocation({400, -300}, {100, -300}, [&] { ++landed; });
    ASSERT_NE(coin, nullptr);
    engine::Transform& t = coin->transform();
    engine::GameObject* shadow = &t.Find("Shadow")->gameObject();
    EXPECT_EQ(t.GetPosition(), (engine::Vec2{100, -300}));
    EXPECT_EQ(t.localScale, (engine::Vec2{0, 0}));
    EXPECT_FALSE(shadow->ActiveSelf());

    StepSeconds(BCurrencyPool::goldTweenTime / 2);
    EXPECT_GT(t.GetPosition().y, -300.0f + 100.0f) << "the jump rises well above the straight line";
    EXPECT_EQ(landed, 0);

    StepSeconds(BCurrencyPool::goldTweenTime / 2 + 0.05);
    EXPECT_NEAR(t.GetPosition().x, 400.0f, 0.01f);
    EXPECT_NEAR(t.GetPosition().y, -300.0f, 0.01f);
    EXPECT_NEAR(t.localScale.x, 0.5f, 1e-4f) << "back to the template's scale";
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_EQ(landed, 1);
}

TEST_F(BCurrencyPoolTest, PickupCollectedInFlightReturnsWholeAndStill) {
    engine::GameObject* coin = BCurrencyPool::CreateGoldAtLocation({400, -300}, {100, -300});
    StepFrames(3);
    coin->GetComponent<BPickup>()->CleanUp();
    StepSeconds(BCurrencyPool::goldTweenTime);
    ASSERT_FALSE(coin->ActiveSelf());

    engine::GameObject* again = nullptr;
    for (int i = 0; i < BCurrencyPool::InitialPoolSize && again != coin; ++i)
        again = BCurrencyPool::CreateGoldAtLocation({-200, 50}, {});
    ASSERT_EQ(again, coin);
    StepSeconds(BCurrencyPool::goldTweenTime);
    EXPECT_EQ(coin->transform().GetPosition(), (engine::Vec2{-200, 50})) << "the old fly-in no longer moves it";
    EXPECT_EQ(coin->transform().localScale, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(coin->transform().Find("Shadow")->gameObject().ActiveSelf());
}

TEST_F(BCurrencyPoolTest, NothingIsPlacedWithoutAPoolOrATemplate) {
    for (BCurrencyPool* pool : world->FindObjectsOfType<BCurrencyPool>()) world->Destroy(&pool->gameObject());
    StepFrames(1);
    EXPECT_EQ(BCurrencyPool::CreateGoldAtLocation({0, 0}, {}), nullptr);

    engine::GameObject* broken = world->CreateObject("Broken");
    broken->SetActive(false);
    auto* pool = broken->AddComponent<BCurrencyPool>();
    pool->goldPrefab = "Tests/Pickups/Missing";
    pool->timePickupPrefab = std::string(TimePath);
    broken->SetActive(true);
    EXPECT_EQ(BCurrencyPool::CreateGoldAtLocation({0, 0}, {}), nullptr);
    EXPECT_NE(BCurrencyPool::CreateTimePickupAtLocation({0, 0}, {}), nullptr);
}

}  // namespace
