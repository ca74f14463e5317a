#include "engine/render/ParticleEmitter.h"
#include "game/world/BHiddenPFXCoinManager.h"
#include "tests/game/world/PickupScene.h"

using namespace game;

namespace {

class BHiddenPFXCoinManagerTest : public pickup_testing::PickupScene {};

TEST_F(BHiddenPFXCoinManagerTest, StopsAndGoesOnceEverySecretPickupIsCollected) {
    engine::GameObject* marker = world->CreateObject("SecretGlitter");
    auto* glitter = marker->AddComponent<engine::ParticleEmitter>();
    glitter->loop = true;
    glitter->rateOverTime = 20;
    auto* manager = marker->AddComponent<BHiddenPFXCoinManager>();
    manager->pfx = glitter;
    StepFrames(2);
    EXPECT_FALSE(manager->SetToDestroy()) << "an empty list never finishes";

    engine::GameObject* coin = BCurrencyPool::CreateGoldAtLocation({-200, -200}, {});
    engine::GameObject* shard = BCurrencyPool::CreateTimePickupAtLocation({200, -200}, {});
    manager->Coins = {coin, shard};
    StepFrames(1);
    Tap(*coin);
    StepSeconds(PickupClipLength + 0.1);
    EXPECT_FALSE(manager->SetToDestroy()) << "the time pickup still lies there";
    EXPECT_TRUE(glitter->IsEmitting());

    Tap(*shard);
    StepSeconds(PickupClipLength + 0.05);
    EXPECT_TRUE(manager->SetToDestroy());
    EXPECT_FALSE(glitter->IsEmitting());
    const engine::Ref<engine::GameObject> alive = marker;
    StepSeconds(BHiddenPFXCoinManager::DestroyDelay + 0.05);
    EXPECT_FALSE(alive);
}

}  // namespace
