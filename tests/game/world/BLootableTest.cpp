#include "engine/core/Event.h"
#include "game/world/BLootable.h"
#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BLootableTest : public pickup_testing::PickupScene {
protected:
    BLootableTest() {
        PickupHooks::SubscribeEnteredNewRoom = [this](std::function<void()> _handler) {
            return engine::ScopedConnection(roomEntered, [h = std::move(_handler)] { h(); });
        };
        PickupHooks::ShowCollectEffect = [this](engine::Vec2) { ++sparkles; };
        BattleHooks::tutorial.SetRoomsSinceLooted = [this](int _rooms) { roomsSinceLooted = _rooms; };
    }
    // The bodies stop listening as the world goes, so it goes before the event they listen to.
    ~BLootableTest() override {
        world.reset();
        BTutorialManager::Present = false;
    }

    // An enemy body far from the room's pickups, as the enemy leaves it when it dies.
    BLootable* MakeBody(int _coins, float _timeDropChance) {
        engine::GameObject* body = world->CreateObject("Body");
        body->transform().localPosition = {-700, 300};
        body->SetActive(false);
        body->AddComponent<engine::CircleCollider2D>()->radius = 60;
        auto* loot = body->AddComponent<BLootable>();
        loot->CoinsToDrop = _coins;
        loot->timeDropChance = _timeDropChance;
        body->SetActive(true);
        StepFrames(1);
        return loot;
    }

    engine::Event<> roomEntered;
    int sparkles = 0;
    int roomsSinceLooted = 0;
};

TEST_F(BLootableTest, ThreeCoinsThenOneTimePickupOverFourTapsOnceTheTimerLessonIsNoObstacle) {
    const struct {
        bool tutorialPresent, shownTimer;
        // A time pickup drops: the lesson has been shown, or no tutorial runs to show it.
        bool timeDrops;
    } cases[] = {{true, true, true}, {true, false, false}, {false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutorial present " << c.tutorialPresent << ", timer lesson shown "
                                        << c.shownTimer);
        BTutorialManager::Present = c.tutorialPresent;
        BTutorialManager::ShownTimer = c.shownTimer;
        BLootable* loot = MakeBody(3, 1.0f);
        ASSERT_TRUE(loot->CanDropTimePickup);
        const int coinsBefore = ActiveCount<BGoldCoinPickup>();
        const int shardsBefore = ActiveCount<BHeartShardPickup>();
        struct Expect {
            int coins, shards;
            bool sparkling;
        };
        const Expect afterTap[] = {{1, 0, true},
                                   {2, 0, true},
                                   {3, 0, c.timeDrops},
                                   {3, c.timeDrops ? 1 : 0, false},
                                   {3, c.timeDrops ? 1 : 0, false}};
        for (int tap = 0; tap < 5; ++tap) {
            SCOPED_TRACE(tap + 1);
            Tap(loot->gameObject());
            EXPECT_EQ(ActiveCount<BGoldCoinPickup>() - coinsBefore, afterTap[tap].coins);
            EXPECT_EQ(ActiveCount<BHeartShardPickup>() - shardsBefore, afterTap[tap].shards);
            EXPECT_EQ(loot->IsSparkling(), afterTap[tap].sparkling);
        }
        EXPECT_EQ(roomsSinceLooted, -1);
        world->Destroy(&loot->gameObject());
        StepFrames(1);
    }
}

TEST_F(BLootableTest, LootFliesInBelowTheRoomCentreFromTheBodysSide) {
    PickupHooks::CurrentRoomCentre = [] { return engine::Vec2{2048, 0}; };
    std::vector<engine::Vec2> placedAt;
    PickupHooks::SetSortOrder = [&](engine::GameObject& _o) { placedAt.push_back(_o.transform().GetPosition()); };
    BLootable* loot = MakeBody(1, 0.0f);
    EXPECT_FALSE(loot->CanDropTimePickup);
    Tap(loot->gameObject());
    std::vector<BGoldCoinPickup*> coins = world->FindObjectsOfType<BGoldCoinPickup>();
    ASSERT_EQ(coins.size(), 1u);
    engine::Transform& coin = coins[0]->transform();
    ASSERT_EQ(placedAt.size(), 1u);
    EXPECT_FLOAT_EQ(placedAt[0].x, -700.0f) << "starts at the body's x";
    StepSeconds(BCurrencyPool::goldTweenTime + 0.05);
    const engine::Vec2 landed = coin.GetPosition();
    EXPECT_GE(landed.x, 2048.0f - 300.0f);
    EXPECT_LT(landed.x, 2048.0f + 300.0f);
    EXPECT_GE(landed.y, -380.0f);
    EXPECT_LE(landed.y, -280.0f);
    EXPECT_FLOAT_EQ(placedAt[0].y, landed.y) << "from the body's side at the landing height";
}

TEST_F(BLootableTest, SparklesWhileLootRemainsAndLeavesOnTheSecondRoomArrival) {
    BLootable* loot = MakeBody(2, 0.0f);
    const engine::Ref<engine::GameObject> body = &loot->gameObject();
    StepSeconds(4.1);
    EXPECT_GE(sparkles, 3) << "one at once, then one every 1.5 to 2 s";
    EXPECT_LE(sparkles, 4);

    roomEntered.Invoke();
    StepFrames(1);
    ASSERT_TRUE(body) << "the body survives the first move after the battle";
    EXPECT_EQ(loot->RoomCount(), 1);
    roomEntered.Invoke();
    StepFrames(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(roomEntered.Count(), 0u) << "it stopped listening when it went";
}

}  // namespace
