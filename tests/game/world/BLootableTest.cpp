#include <set>

#include "content/battle/EffectTemplates.h"
#include "engine/core/Event.h"
#include "game/world/BLootable.h"
#include "game/world/BWorldMapDragger.h"
#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BLootableTest : public pickup_testing::PickupScene {
protected:
    BLootableTest() {
        content::RegisterEffects();
        content::BuildEffectsPool(*world);
        StepFrames(1);
    }

    static void EnterRoom() { BWorldMapDragger::HandleEnteredNewRoom.Invoke(nullptr, true); }

    // Steps _seconds and counts the sparkles that came up meanwhile (collect effects the pool
    // handed out).
    int SparklesOver(double _seconds) {
        int shown = 0;
        std::set<const engine::GameObject*> lit;
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            StepFrames(1);
            std::set<const engine::GameObject*> now;
            for (const auto& owned : world->Objects())
                if (owned->name == "CollectFX" && owned->ActiveSelf()) now.insert(owned.get());
            for (const engine::GameObject* effect : now) shown += lit.count(effect) ? 0 : 1;
            lit = std::move(now);
        }
        return shown;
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
        BTutorialManager* tutorial =
            c.tutorialPresent ? world->CreateObject("Tutorial")->AddComponent<BTutorialManager>() : nullptr;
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
        if (tutorial) {
            EXPECT_EQ(tutorial->RoomsSinceLooted, -1) << "the tutorial hears that the player has looted";
            world->Destroy(&tutorial->gameObject());
        }
        world->Destroy(&loot->gameObject());
        StepFrames(1);
    }
}

TEST_F(BLootableTest, LootFliesInBelowTheRoomCentreFromTheBodysSide) {
    // Without a navigator the room on screen is the one the camera looks at.
    engine::Camera2D::Main()->transform().SetPosition({2048, 0});
    BLootable* loot = MakeBody(1, 0.0f);
    EXPECT_FALSE(loot->CanDropTimePickup);
    // The tap is taken in a frame that lasts no time, so the coin is seen where it sets off.
    const engine::Vec2 screen = engine::Camera2D::Main()->WorldToScreen(loot->transform().GetPosition());
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, screen});
    engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, screen});
    world->Step(0.0);
    std::vector<BGoldCoinPickup*> coins = world->FindObjectsOfType<BGoldCoinPickup>();
    ASSERT_EQ(coins.size(), 1u);
    engine::Transform& coin = coins[0]->transform();
    const engine::Vec2 start = coin.GetPosition();
    EXPECT_NEAR(start.x, -700.0f, 1.0f) << "starts at the body's x";
    StepSeconds(BCurrencyPool::goldTweenTime + 0.05);
    const engine::Vec2 landed = coin.GetPosition();
    EXPECT_GE(landed.x, 2048.0f - 300.0f);
    EXPECT_LT(landed.x, 2048.0f + 300.0f);
    EXPECT_GE(landed.y, -380.0f);
    EXPECT_LE(landed.y, -280.0f);
    EXPECT_NEAR(start.y, landed.y, 1.0f) << "from the body's side at the landing height";
}

TEST_F(BLootableTest, SparklesWhileLootRemainsAndLeavesOnTheSecondRoomArrival) {
    BLootable* loot = MakeBody(2, 0.0f);
    const engine::Ref<engine::GameObject> body = &loot->gameObject();
    const int sparkles = SparklesOver(4.1);
    EXPECT_GE(sparkles, 3) << "one at once, then one every 1.5 to 2 s";
    EXPECT_LE(sparkles, 4);

    EnterRoom();
    StepFrames(1);
    ASSERT_TRUE(body) << "the body survives the first move after the battle";
    EXPECT_EQ(loot->RoomCount(), 1);
    const std::size_t listeners = BWorldMapDragger::HandleEnteredNewRoom.Count();
    EnterRoom();
    StepFrames(1);
    EXPECT_FALSE(body);
    EXPECT_EQ(BWorldMapDragger::HandleEnteredNewRoom.Count(), listeners - 1) << "it stopped listening when it went";
}

}  // namespace
