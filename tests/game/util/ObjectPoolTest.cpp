#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "game/util/ObjectPool.h"
#include "tests/support/WorldFixture.h"

using namespace engine;
using game::ObjectPool;

namespace {

class Pool : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        Templates::Register("Tests/PoolItem", [this](World& _world) {
            ++made;
            return _world.CreateObject("PoolItem");
        });
    }
    int made = 0;
};

TEST_F(Pool, MissingTemplateIsRefused) {
    try {
        ObjectPool pool("Tests/NoSuchTemplate");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Need a prefab to make the gameobject");
    }
}

TEST_F(Pool, AcquireOnAnEmptyPoolMakesAnActiveObjectAndReleaseTwiceKeepsOneEntry) {
    std::string seenMimic;
    ObjectPool pool("Tests/PoolItem", [&](GameObject&, const std::string& _mimic) { seenMimic = _mimic; });
    GameObject* item = pool.Acquire();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(seenMimic, "Tests/PoolItem");
    EXPECT_EQ(pool.Count(), 0);
    pool.Release(item);
    pool.Release(item);
    pool.Release(nullptr);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(pool.Acquire(), item) << "reuses the idle object";
    EXPECT_EQ(made, 1);
}

TEST_F(Pool, DestroyedIdleObjectsAreSkippedAndFillReplacesOnlyTheIdleOnes) {
    ObjectPool pool("Tests/PoolItem");
    pool.Fill(2);
    GameObject* doomed = pool.Acquire();
    pool.Release(doomed);  // now at the back: [survivor, doomed]
    GameObject* survivor = pool.Acquire();
    pool.Release(survivor);  // [doomed, survivor]
    Destroy(doomed);
    StepFrames(1);
    EXPECT_EQ(pool.Acquire(), survivor) << "the destroyed idle object is skipped";
    EXPECT_EQ(made, 2);
    pool.Fill(3);
    StepFrames(1);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(world->ObjectCount(), 4u) << "the handed-out object is not the pool's to destroy";
}

}  // namespace
